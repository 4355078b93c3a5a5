#pragma once

#include "game/cook/cut/SplitSlicer.h"

namespace game::cook::cut {

// Split, then six slices.
class PumpkinObj : public SplitSlicer {
  public:
    explicit PumpkinObj(TexList t) : SplitSlicer(std::move(t), 7, {0, 50}) {}
};

}  // namespace game::cook::cut
