/*
 * Starts an armature's loop in a fixed order: build, show, join the clock, beforePlay, play,
 * afterPlay. The blend mode is set when the armature is built, so it is in place before the
 * animation starts.
 */
#include "game/cook/ani/LoopAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"

namespace game::cook {

LoopAni::LoopAni(std::string type, engine::render::BlendMode blend)
    : PropAni(std::move(type)), _blend(blend) {
    setTouchable(false);
}

void LoopAni::onBuilt() {
    if (!_armature) return;
    auto d = _armature->display();
    d->setBlendMode(_blend);
    d->setTouchable(false);
}

bool LoopAni::running() const {
    return _armature && visible() && engine::anim::WorldClock::shared().contains(_armature.get());
}

void LoopAni::init() {
    if (!build()) return;
    setVisible(true);
    putOnClock(false);
    beforePlay();
    _armature->animation().gotoAndPlay("a1");
    afterPlay();
}

}  // namespace game::cook
