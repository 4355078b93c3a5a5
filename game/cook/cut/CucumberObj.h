#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class CucumberObj : public StraightSlicer {
  public:
    explicit CucumberObj(TexList textures) : StraightSlicer(CUCUMBER, std::move(textures)) {}
};

}  // namespace game::cook::cut
