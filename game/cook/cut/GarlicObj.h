#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class GarlicObj : public StraightSlicer {
  public:
    explicit GarlicObj(TexList textures) : StraightSlicer(GARLIC, std::move(textures)) {}
};

}  // namespace game::cook::cut
