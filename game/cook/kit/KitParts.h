#pragma once

#include <array>
#include <string>

#include "game/cook/kit/KitTool.h"

namespace game::cook::kit {

// The kitchen's tools and props as the kit's actions take them (KitTool makers), so a step
// scene states which tool it hands the work to without wiring its class. The hand-held tools
// come with the controller's guide over them (GuidedTool): the straight arrow up a pourer, the
// double arrow over a shaker or a sauce.
class KitParts {
  public:
    using Rgba = std::array<float, 4>;
    // The oil bottle (OilObj of that type).
    static KitTool::Maker oil(int type = 0);
    // A seasoning shaker of the kind (PowderSObj::SALT, PEPPER, ...).
    static KitTool::Maker shaker(int kind);
    // A squeeze tube, bottle, pot or vinegar bottle of the tools atlas frames `picture`,
    // started with its colour and body frame.
    static KitTool::Maker sauce(int type, const std::string& picture, Rgba color, int frame = 0);
    // The egg knocked and broken; its start variant is the drop position. It shows its own
    // guides.
    static KitTool::Maker egg();
};

}  // namespace game::cook::kit
