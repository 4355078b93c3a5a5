#pragma once

#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "game/cook/Act.h"

namespace game::cook {
class CookObj;
}

namespace game::cook::kit {

// A tool of the kitchen as the action kinds see it: a picture that slides in, takes over the
// progress bar and reports through its Act: (0, share) while working and (1) when done. A
// tool whose own codes differ is mapped onto these by its maker (KitParts says how). The
// pourers, shakers and props of the cooking kit plug in through a Maker, so an action never
// names the tool's class.
class KitTool : public engine::display::Sprite {
  public:
    using Maker = std::function<std::shared_ptr<KitTool>(CookObj&, Act report)>;
    // Shows the tool and arms it. `variant` is the tool's own start argument (an egg's drop
    // position, a sauce's frame), 0 for most.
    virtual void start(int variant = 0) = 0;
    // Stops it and removes its listeners and pictures; a second call does nothing.
    virtual void destroy() = 0;
};

}  // namespace game::cook::kit
