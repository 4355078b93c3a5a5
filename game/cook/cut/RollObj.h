#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer that waits 0.5 s before its line shows.
class RollObj : public StraightSlicer {
  public:
    static const Spec& rollSpec() {
        static const Spec s{
            5,         false,
            190,       false,
            150,       515,
            40,        SND_MEAT,
            CLIP_LINE, [](int n) { return std::vector<Piece>{{1, 35, 380.f - 35 * n, 510}}; },
            0.5,       true};
        return s;
    }
    explicit RollObj(TexList t) : StraightSlicer(rollSpec(), std::move(t)) {}
};

}  // namespace game::cook::cut
