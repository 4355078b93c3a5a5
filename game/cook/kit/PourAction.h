#pragma once

#include "game/cook/kit/ToolAction.h"

namespace game::cook::kit {

// "oil", "water" and the other pours: a tilting pourer (oil bottle, jug, bowl, powder bag,
// kettle, chocolate pot or any tool that reports (0, share) per unit and (1) when empty; the
// pot reports (0, 1) and (1) at once when its pour ends). onValue turns each share into a
// layer's alpha or scale; the next action 0.5 s after (1).
class PourAction : public ToolAction {};

}  // namespace game::cook::kit
