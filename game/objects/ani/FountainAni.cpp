/*
 * Shows an armature built from the street factory and runs it on the world clock. The constructor
 * leaves it hidden, and init shows it and starts "a1". destroy gives the armature up for good, so
 * a later init only makes an empty sprite visible.
 */
#include "game/objects/ani/FountainAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "game/manager/AniMgr.h"

namespace game::objects::ani {

FountainAni::FountainAni() {
    if (auto* f = manager::AniMgr::getInstance().getFactory(manager::AniMgr::STREET))
        aData = f->buildArmature("fountain");
    if (aData) {
        aData->advanceTime(0);
        addChild(aData->display());
    }
    setVisible(false);
}

void FountainAni::init() {
    setVisible(true);
    if (!aData) return;
    engine::anim::WorldClock::shared().add(aData);
    ani("a1");
}

void FountainAni::ani(const std::string& name) {
    if (aData) aData->animation().gotoAndPlay(name);
}

void FountainAni::destroy() {
    setVisible(false);
    if (!aData) return;
    engine::anim::WorldClock::shared().remove(aData.get());
    // Taken before the reset, since the display can't be reached through aData afterwards.
    auto display = aData->display();
    aData.reset();
    if (display) display->removeFromParent(true);
}

}  // namespace game::objects::ani
