#pragma once

#include <memory>

#include "game/cook/CookObj.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/kit/FnTool.h"

namespace game::cook::kit {

// The kitchen's props that show the controller's guides themselves, behind the kit's seam.
class PropMakers {
  public:
    // The egg knocked twice and broken; its start variant is the drop position.
    static KitTool::Maker egg() {
        return [](CookObj& c, Act a) {
            auto egg = std::make_shared<EggAni>(&c, std::move(a));
            return FnTool::wrap(
                egg, [egg](int position) { egg->init(position); }, [egg] { egg->destroy(); });
        };
    }
};

}  // namespace game::cook::kit
