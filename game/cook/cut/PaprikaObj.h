#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// The bell pepper slicer, green or red by its pictures; one row of StraightSlicer::spec.
class PaprikaObj : public StraightSlicer {
  public:
    PaprikaObj(int type, TexList textures) : StraightSlicer(type, std::move(textures)) {}
};

}  // namespace game::cook::cut
