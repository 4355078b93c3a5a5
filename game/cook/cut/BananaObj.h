/*
 * Sets up the banana by handing StraightSlicer a fixed set of numbers of its own and leaves all
 * the behaviour to that base.
 */
#pragma once

#include "game/cook/cut/StraightSlicer.h"

namespace game::cook::cut {

// A straight slicer behind a body-sized window; the first slice needs a fresh touch-down.
class BananaObj : public StraightSlicer {
  public:
    static const Spec& bananaSpec() {
        // Built once on first use, so the returned reference stays valid after the constructor.
        static const Spec s{6,
                            false,
                            160,
                            false,
                            200,
                            515,
                            30,
                            SND_FRUITS,
                            CLIP_BODY_LINE,
                            [](int n) {
                                // Each piece starts 30 further left: n = 1 gives 320, n = 6 gives
                                // 170.
                                return std::vector<Piece>{{1, 20, 350.f - 30 * n, 520}};
                            },
                            0.3,
                            false};
        return s;
    }
    explicit BananaObj(TexList t) : StraightSlicer(bananaSpec(), std::move(t)) {}
};

}  // namespace game::cook::cut
