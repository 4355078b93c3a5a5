/*
 * Finds skeleton parts by name and shapes the progress between two animation keys. The lookups
 * scan in stored order and return the first match, or -1 or null when there is none.
 */
#include "engine/anim/SkeletonData.h"

#include <cmath>
#include <numbers>

namespace engine::anim {

int ArmatureData::boneIndex(const std::string& n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int ArmatureData::slotIndex(const std::string& n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the animations vector, so it is valid only while that vector is
// unchanged and alive.
const AnimationData* ArmatureData::animation(const std::string& n) const {
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

std::shared_ptr<const ArmatureData> SkeletonData::armature(const std::string& n) const {
    for (const auto& a : armatures)
        if (a->name == n) return a;
    return nullptr;
}

float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    // Step gives 0 even at the end of the interval: the value changes only when the next key takes
    // over.
    if (t >= 1) return ease == Ease::Step ? 0 : 1;
    constexpr float PI = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            // Two parabolas meeting at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::SineIn:
            return 1 - std::cos(t * PI / 2);
        case Ease::SineOut:
            return std::sin(t * PI / 2);
        case Ease::SineInOut:
            return 0.5f * (1 - std::cos(t * PI));
    }
    return t;
}

}  // namespace engine::anim
