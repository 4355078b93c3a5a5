#pragma once

#include <array>
#include <string_view>

namespace engine::core {

// The standard easing set. Every easing maps 0 -> 0 and 1 -> 1 exactly.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween that names no easing uses.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1] (t outside is clamped).
float ease(Ease e, float t);
std::string_view easeName(Ease e);
// All easings in declaration order (for tables).
const std::array<Ease, EASE_COUNT>& allEases();

}  // namespace engine::core
