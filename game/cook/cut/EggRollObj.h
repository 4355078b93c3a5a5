#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class EggRollObj : public StraightSlicer {
  public:
    explicit EggRollObj(TexList textures) : StraightSlicer(EGGROLL, std::move(textures)) {}
};

}  // namespace game::cook::cut
