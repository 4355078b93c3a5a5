#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace game::cook::kit {

// A looping prop of a kind's scene that never reports back: a burner flame, a boiling
// surface, steam. Hidden until start(); stop() hides it and takes it off the clock. The
// cooking props plug in through a Maker keyed by their kind name ("fireC", "boilPotW",
// "boilPotY", "boilFrypanY", "fog"); a kind without one draws a LoopPicture.
class LoopProp : public engine::display::Sprite {
  public:
    using Maker = std::function<std::shared_ptr<LoopProp>(const std::string& kind)>;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool started() const = 0;
};

}  // namespace game::cook::kit
