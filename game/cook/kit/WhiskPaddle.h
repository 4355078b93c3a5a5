#pragma once

#include <memory>

#include "game/cook/kit/PaddleWorld.h"
#include "game/objects/cook/PhisicsWhisk.h"

namespace game::cook::kit {

// The kitchen's physics pan answering the roast action: the paddle follows the turner's point.
class WhiskPaddle : public PaddleWorld {
  public:
    explicit WhiskPaddle(std::shared_ptr<objects::cook::PhisicsWhisk> whisk)
        : _whisk(std::move(whisk)) {}
    void act(int phase, int x = 0, int y = 0) override {
        if (_whisk) _whisk->act(phase, x, y);
    }

  private:
    std::shared_ptr<objects::cook::PhisicsWhisk> _whisk;
};

}  // namespace game::cook::kit
