/*
 * Plays a building's armature on the world clock with random pauses between runs. For an open
 * house init schedules the first run, and each completion schedules the next through the main
 * juggler. destroy lets the armature go without a way to rebuild it, so the house can't be started
 * again.
 */
#include "game/objects/ani/HouseAni.h"

#include <cmath>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "game/manager/AniMgr.h"

namespace game::objects::ani {

HouseAni::HouseAni(int id) : _id(id) {
    if (auto* f = manager::AniMgr::getInstance().getFactory(manager::AniMgr::STREET))
        aData = f->buildArmature("house" + std::to_string(id));
    if (aData) {
        aData->advanceTime(0);
        addChild(aData->display());
    }
    setVisible(false);
}

void HouseAni::scheduleAni() {
    // Whole seconds from 0 to 9: a roll of 0.37 gives 3.
    double wait = std::floor(engine::core::Random::game().random() * 10);
    engine::display::delayedCall(
        engine::core::Juggler::main(), *this, wait, [this] { ani(); }, "ani");
}

void HouseAni::init(int lock) {
    setVisible(true);
    if (!aData) return;
    // Calling init again must not add a second listener, or each completion would schedule two
    // runs.
    if (!_completeListener)
        _completeListener = aData->addEventListener(
            engine::anim::AnimationEvent::Type::Complete,
            [this](const engine::anim::AnimationEvent&) { scheduleAni(); }, token());
    engine::anim::WorldClock::shared().add(aData);
    aData->animation().stop();
    // Only 1 means open; any other value holds the building on "lock".
    if (lock == 1) {
        aData->animation().gotoAndStop("a1", 0);
        scheduleAni();
    } else {
        aData->animation().gotoAndStop("lock", 0);
    }
    aData->advanceTime(0);
}

void HouseAni::ani() {
    if (aData) aData->animation().gotoAndPlay("a1");
}

void HouseAni::destroy() {
    setVisible(false);
    // The pending call would run ani on this house, so it is cancelled even when there is no
    // armature.
    engine::core::Juggler::main().removeDelayedCalls(this);
    if (!aData) return;
    if (_completeListener) aData->removeEventListener(_completeListener);
    _completeListener = 0;
    engine::anim::WorldClock::shared().remove(aData.get());
    auto display = aData->display();
    aData.reset();
    if (display) display->removeFromParent(true);
}

}  // namespace game::objects::ani
