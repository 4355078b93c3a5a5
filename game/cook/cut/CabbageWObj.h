#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class CabbageWObj : public StraightSlicer {
  public:
    explicit CabbageWObj(TexList textures) : StraightSlicer(CABBAGE_WINTER, std::move(textures)) {}
};

}  // namespace game::cook::cut
