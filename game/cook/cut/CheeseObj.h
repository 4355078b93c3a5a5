#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class CheeseObj : public StraightSlicer {
  public:
    explicit CheeseObj(TexList textures) : StraightSlicer(CHEESE, std::move(textures)) {}
};

}  // namespace game::cook::cut
