#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class TunaObj : public StraightSlicer {
  public:
    explicit TunaObj(TexList textures) : StraightSlicer(TUNA, std::move(textures)) {}
};

}  // namespace game::cook::cut
