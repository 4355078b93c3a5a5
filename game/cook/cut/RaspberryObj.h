#pragma once

#include "game/cook/cut/FrameSwiper.h"

namespace game::cook::cut {

// Eight swipes to the right, each throwing one berry onto the board.
class RaspberryObj : public FrameSwiper {
  public:
    explicit RaspberryObj(TexList t) : FrameSwiper(std::move(t), {8, 150, 100, false, true}) {}
};

}  // namespace game::cook::cut
