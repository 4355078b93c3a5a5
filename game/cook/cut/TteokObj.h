#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class TteokObj : public StraightSlicer {
  public:
    explicit TteokObj(TexList textures) : StraightSlicer(TTEOK, std::move(textures)) {}
};

}  // namespace game::cook::cut
