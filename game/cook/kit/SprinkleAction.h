#pragma once

#include "game/cook/kit/ToolAction.h"

namespace game::cook::kit {

// "salt", "pepper", sauces: a shaker or squeezer shaken six times (0, n/6) and (1) on the
// sixth. onValue grows the layer it seasons; the next action 0.5 s after (1).
class SprinkleAction : public ToolAction {};

}  // namespace game::cook::kit
