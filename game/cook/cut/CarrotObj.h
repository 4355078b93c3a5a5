#pragma once

#include "game/cook/cut/SplitSlicer.h"

namespace game::cook::cut {

// Split, then five slices.
class CarrotObj : public SplitSlicer {
  public:
    explicit CarrotObj(TexList t) : SplitSlicer(std::move(t), 6, {43, 46}) {}
};

}  // namespace game::cook::cut
