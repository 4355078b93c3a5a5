/*
 * Plays a named armature and turns its animation events into numbered reports to _act. init()
 * builds it, attaches the listeners once and starts "a1"; ani(), play() and stop() then steer it
 * and do nothing while there is no armature.
 */
#include "game/cook/ani/CustomAni.h"

#include "engine/anim/ArmatureDisplay.h"

namespace game::cook {

using engine::anim::AnimationEvent;

CustomAni::CustomAni(std::string name, Act act) : PropAni(std::move(name)), _act(std::move(act)) {}

void CustomAni::init(const std::string& variant) {
    if (!build()) return;
    setVisible(true);
    if (!_listening) {
        _listening = true;
        _armature->addEventListener(
            AnimationEvent::Type::FrameLabel,
            [this](const AnimationEvent& e) {
                // Comparing the armature keeps out events that come from another one, such as a
                // child armature.
                if (e.armature == _armature.get() && e.label == "cut") _act(1);
            },
            token());
        _armature->addEventListener(
            AnimationEvent::Type::Complete,
            [this](const AnimationEvent& e) {
                if (e.armature != _armature.get()) return;
                if (name() == "tteok")
                    _act(2);
                else if (name() == "cutter")
                    _act();
            },
            token());
    }
    if (name() == "cream") {
        setTouchable(false);
        // A variant of "2" plays "t2" on the child; a missing bone or child is passed over.
        if (auto* bone = _armature->getBone("cream"))
            if (auto* child = bone->childArmature()) child->animation().gotoAndPlay("t" + variant);
    }
    putOnClock(true);
    ani(1);
}

void CustomAni::ani(int n) {
    _frm = n;
    if (_armature) _armature->animation().gotoAndPlay("a" + std::to_string(n));
}

void CustomAni::play() {
    if (_armature) _armature->animation().play();
}

void CustomAni::stop() {
    if (_armature) _armature->animation().stop();
}

}  // namespace game::cook
