#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class LemonObj : public StraightSlicer {
  public:
    explicit LemonObj(TexList textures) : StraightSlicer(LEMON, std::move(textures)) {}
};

}  // namespace game::cook::cut
