#pragma once

#include "game/cook/kit/PotBoilStep.h"

namespace game::cook {

// The pasta shop's pot on the range: its back, front and boiling surface; the contents lie at
// the stage's origin, so each picture stands at its own stage place.
inline kit::PotBoilStep::Look pastaPot() {
    kit::PotBoilStep::Look look;
    look.back = {"potB0000", {240, 425}};
    look.front = {"potF0000", {238, 515}};
    look.boilAt = {240, 430};
    look.boilOver = true;
    look.contentsAt = {0, 0};
    look.boiling = false;
    return look;
}

// Where the pot steps' tools and items stand.
inline constexpr engine::Point POT_JUG{335, 370}, POT_SHAKER{380, 370}, POT_ITEM{400, 354},
    POT_TONGS{330, 390}, POT_TONGS_PIVOT{40, 120}, POT_STIR_GUIDE{240, 450};

}  // namespace game::cook
