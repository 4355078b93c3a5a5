#pragma once

#include <functional>
#include <memory>

#include "engine/display/Sprite.h"

namespace game::cook {
class CookObj;
}

namespace game::cook::kit {

// What the pick action asks of a set of choices (the card menu, the yes/no question): show
// them and call `pick` with the index of each choice the player takes; hide them (fading or
// not); show them again after a hide, each choice as it was left; release them. The step's
// maker builds it with the step's own pictures and texts.
class ChoiceMenu : public engine::display::Sprite {
  public:
    using Maker = std::function<std::shared_ptr<ChoiceMenu>(CookObj&)>;
    virtual void open(std::function<void(int)> pick) = 0;
    virtual void hideMenu(bool fade = false) = 0;
    virtual void showAgain() {}
    virtual void destroy() = 0;
};

}  // namespace game::cook::kit
