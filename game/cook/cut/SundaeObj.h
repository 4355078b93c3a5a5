#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class SundaeObj : public StraightSlicer {
  public:
    explicit SundaeObj(TexList textures) : StraightSlicer(SUNDAE, std::move(textures)) {}
};

}  // namespace game::cook::cut
