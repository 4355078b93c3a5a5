#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class ChickenObj : public StraightSlicer {
  public:
    explicit ChickenObj(TexList textures) : StraightSlicer(CHICKEN, std::move(textures)) {}
};

}  // namespace game::cook::cut
