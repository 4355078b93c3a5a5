/*
 * Takes the alpha the fog was given before its start and fades from 0 up to it.
 */
#include "game/cook/ani/FogAni.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"

namespace game::cook {

void FogAni::afterPlay() {
    float to = alpha();
    engine::display::tween(engine::core::Juggler::main(), *this, FADE_IN)
        .fromTo(engine::display::props::alpha(*this), 0, to);
}

}  // namespace game::cook
