/*
 * Turns linear progress into eased progress. ease() settles both ends itself and hands everything
 * strictly between them to raw(), which picks the formula and leans on the bounce and elastic
 * helpers for the longer curves. The name table and the list of easings both rely on the enum
 * running from 0 without gaps.
 */
#include "engine/core/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine::core {

namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float BACK = 1.70158f;

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine with a period of 0.3 under a growing power of two. The quarter-period shift s makes it
// land on 1 at t = 1, but at t = 0 it gives about -0.0005, which is why ease() handles the ends
// itself.
float inElastic(float t) {
    constexpr float p = 0.3f, s = p / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * PI) / p);
}

float outElastic(float t) {
    constexpr float p = 0.3f, s = p / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * PI) / p) + 1;
}

// Expects t strictly between 0 and 1. Back and elastic curves leave that range on purpose: InBack
// at 0.5 gives about -0.088, so callers must cope with values below 0 or above 1.
float raw(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                            : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // Clamped at 0 so that rounding can never hand sqrt a negative number, which would
            // give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InBack:
            return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((BACK + 1) * u + BACK) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would also halve the overshoot; the larger s makes
            // up for it. At t = 0.25 the result is about -0.1.
            constexpr float s = BACK * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * inElastic(2 * t) : 0.5f * outElastic(2 * t - 1) + 0.5f;
        case Ease::InBounce:
            // The in-curve is the out-curve turned around in both time and value.
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - outBounce(1 - 2 * t))
                            : 0.5f * outBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value that names no enumerator, which then behaves as linear.
    return t;
}

}  // namespace

float ease(Ease e, float t) {
    // The formulas only come close to the ends; the ends themselves are exact.
    if (!(t > 0)) return 0;
    // NaN has already gone to 0 above, because the negated comparison is true for it.
    if (t >= 1) return 1;
    return raw(e, t);
}

std::string_view easeName(Ease e) {
    // Must follow the enum's order exactly, since the value is the index; a name out of place
    // mislabels its easing without any compile error.
    static constexpr std::string_view names[EASE_COUNT] = {
        "linear",       "inQuad",   "outQuad",   "inOutQuad",  "inCubic",   "outCubic",
        "inOutCubic",   "inQuart",  "outQuart",  "inOutQuart", "inSine",    "outSine",
        "inOutSine",    "inExpo",   "outExpo",   "inOutExpo",  "inCirc",    "outCirc",
        "inOutCirc",    "inBack",   "outBack",   "inOutBack",  "inElastic", "outElastic",
        "inOutElastic", "inBounce", "outBounce", "inOutBounce"};
    int i = static_cast<int>(e);
    return i >= 0 && i < EASE_COUNT ? names[i] : "linear";
}

const std::array<Ease, EASE_COUNT>& allEases() {
    // Built on the first call and kept for the program's lifetime, so the returned reference stays
    // valid.
    static const std::array<Ease, EASE_COUNT> all = [] {
        std::array<Ease, EASE_COUNT> a{};
        for (int i = 0; i < EASE_COUNT; ++i) a[i] = static_cast<Ease>(i);
        return a;
    }();
    return all;
}

}  // namespace engine::core
