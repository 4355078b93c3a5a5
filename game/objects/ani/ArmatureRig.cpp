/*
 * Turns the rig calls into operations on an armature's slots and the armatures nested in them.
 * Most part calls go through child(), which answers null when the armature, slot or nested
 * armature is absent, and the callers then do nothing, so an outfit may name parts that a skeleton
 * lacks.
 */
#include "game/objects/ani/ArmatureRig.h"

#include "engine/anim/WorldClock.h"

namespace game::objects::ani {

// With an empty inner name the part's own armature is the answer; otherwise the search goes one
// level deeper.
engine::anim::Armature* ArmatureRig::child(const std::string& part,
                                           const std::string& inner) const {
    if (!_arm) return nullptr;
    auto* slot = _arm->getSlot(part);
    auto* arm = slot ? slot->childArmature() : nullptr;
    if (!arm || inner.empty()) return arm;
    auto* innerSlot = arm->getSlot(inner);
    return innerSlot ? innerSlot->childArmature() : nullptr;
}

void ArmatureRig::gotoLabel(const std::string& part, const std::string& inner,
                            const std::string& label) {
    if (auto* a = child(part, inner)) {
        a->animation().gotoAndStopAtLabel(label);
        // Applies the stopped frame now, without waiting for the next clock step.
        a->applyPose();
    }
}

void ArmatureRig::playLabel(const std::string& part, const std::string& label) {
    if (auto* a = child(part)) a->animation().gotoAndPlayAtLabel(label);
}

void ArmatureRig::setPartAlpha(const std::string& part, float alpha) {
    if (auto* slot = _arm ? _arm->getSlot(part) : nullptr) slot->setAlpha(alpha);
}

float ArmatureRig::partAlpha(const std::string& part) const {
    auto* slot = _arm ? _arm->getSlot(part) : nullptr;
    // A missing part counts as fully transparent.
    return slot ? slot->alpha() : 0;
}

void ArmatureRig::playEyes(const std::string& name) {
    if (auto* a = child("Eyes")) a->animation().gotoAndPlay(name);
}

bool ArmatureRig::playMouthInner(const std::string& name) {
    auto* a = child("Mouth", "MouthI");
    // False tells the caller that there is no inner mouth to play.
    if (!a) return false;
    a->animation().gotoAndPlay(name);
    return true;
}

void ArmatureRig::play(const std::string& name) {
    if (!_arm) return;
    // Undoes any other time scale before the new animation starts.
    _arm->animation().setTimeScale(1);
    _arm->animation().gotoAndPlay(name);
}

void ArmatureRig::advanceClock() {
    if (!_arm) return;
    // On the clock, the clock catches up; off it, the pose is applied where it stands.
    if (auto* clock = _arm->clock())
        clock->advanceElapsed();
    else
        _arm->advanceTime(0);
}

}  // namespace game::objects::ani
