#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer: its numbers are its row of StraightSlicer::spec.
class SausageObj : public StraightSlicer {
  public:
    explicit SausageObj(TexList textures) : StraightSlicer(SAUSAGE, std::move(textures)) {}
};

}  // namespace game::cook::cut
