#pragma once

#include "game/cook/cut/FrameSwiper.h"

namespace game::cook::cut {

// Four swipes to the right, each taking the next frame.
class BlueberryObj : public FrameSwiper {
  public:
    explicit BlueberryObj(TexList t) : FrameSwiper(std::move(t), {4, 50, -20, true, false}) {}
};

}  // namespace game::cook::cut
