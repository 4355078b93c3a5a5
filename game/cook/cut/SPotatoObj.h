#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class SPotatoObj : public StraightSlicer {
  public:
    explicit SPotatoObj(TexList textures) : StraightSlicer(SPOTATO, std::move(textures)) {}
};

}  // namespace game::cook::cut
