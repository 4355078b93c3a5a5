/*
 * Converts bone transforms to matrices and finds the child armature on a bone.
 */
#include "engine/anim/Bone.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Slot.h"

namespace engine::anim {

Armature* Bone::childArmature() const {
    for (Slot* s : _slots)
        if (Armature* a = s->childArmature()) return a;
    return nullptr;
}

Matrix toMatrix(const TransformData& t) {
    float r = t.rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    // Scale applies before rotation: 90 degrees with scaleX 2 gives a first pair near (0, 2).
    return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

}  // namespace engine::anim
