#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class OctopusObj : public StraightSlicer {
  public:
    explicit OctopusObj(TexList textures) : StraightSlicer(OCTOPUS, std::move(textures)) {}
};

}  // namespace game::cook::cut
