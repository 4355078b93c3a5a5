#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class HotPepperObj : public StraightSlicer {
  public:
    explicit HotPepperObj(TexList textures) : StraightSlicer(HOTPEPPER, std::move(textures)) {}
};

}  // namespace game::cook::cut
