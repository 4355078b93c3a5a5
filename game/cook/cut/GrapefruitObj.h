#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class GrapefruitObj : public StraightSlicer {
  public:
    explicit GrapefruitObj(TexList textures) : StraightSlicer(GRAPEFRUIT, std::move(textures)) {}
};

}  // namespace game::cook::cut
