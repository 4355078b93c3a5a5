#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class MeatObj : public StraightSlicer {
  public:
    explicit MeatObj(TexList textures) : StraightSlicer(MEAT, std::move(textures)) {}
};

}  // namespace game::cook::cut
