#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class MushroomObj : public StraightSlicer {
  public:
    explicit MushroomObj(TexList textures) : StraightSlicer(MUSHROOM, std::move(textures)) {}
};

}  // namespace game::cook::cut
