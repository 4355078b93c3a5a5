#pragma once

namespace game::cook::kit {

// What the roast action asks of the physics pan: hook the paddle at a stage point, pull it
// after the point, let it go. The physics pan of the kitchen tools answers it.
class PaddleWorld {
  public:
    static constexpr int BEGAN = 0, ENDED = 1, MOVED = 2;
    virtual ~PaddleWorld() = default;
    virtual void act(int phase, int x = 0, int y = 0) = 0;
};

}  // namespace game::cook::kit
