#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class LeekObj : public StraightSlicer {
  public:
    explicit LeekObj(TexList textures) : StraightSlicer(LEEK, std::move(textures)) {}
};

}  // namespace game::cook::cut
