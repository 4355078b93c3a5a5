#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class LettuceChopObj : public StraightSlicer {
  public:
    explicit LettuceChopObj(TexList textures) : StraightSlicer(LETTUCE_CHOP, std::move(textures)) {}
};

}  // namespace game::cook::cut
