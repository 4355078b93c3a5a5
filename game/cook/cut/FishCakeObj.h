#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class FishCakeObj : public StraightSlicer {
  public:
    explicit FishCakeObj(TexList textures) : StraightSlicer(FISHCAKE, std::move(textures)) {}
};

}  // namespace game::cook::cut
