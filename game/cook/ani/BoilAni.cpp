/*
 * Moves the shared animation clock on once before a boiling loop plays.
 */
#include "game/cook/ani/BoilAni.h"

#include "engine/anim/WorldClock.h"

namespace game::cook {

void BoilAni::beforePlay() {
    engine::anim::WorldClock::shared().advanceElapsed();
}

}  // namespace game::cook
