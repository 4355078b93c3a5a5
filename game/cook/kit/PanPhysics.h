#pragma once

#include "game/cook/kit/PaddleWorld.h"
#include "game/objects/cook/PhisicsWhisk.h"

namespace game::cook::kit {

// The kitchen's physics pan as the roast action sees it.
class PanPhysics : public objects::cook::PhisicsWhisk, public PaddleWorld {
  public:
    explicit PanPhysics(int kind) : PhisicsWhisk(kind) {}
    void act(int phase, int x = 0, int y = 0) override { PhisicsWhisk::act(phase, x, y); }
};

}  // namespace game::cook::kit
