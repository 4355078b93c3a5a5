#pragma once

#include "game/cook/cut/Peeler.h"

namespace game::cook::cut {

// The peeler's ingredient PUMPKINB_SKIN: a tap lifts its cover, then it is peeled; no knife.
class PumpkinBSkinObj : public Peeler {
  public:
    explicit PumpkinBSkinObj(TexList t)
        : Peeler(std::move(t), {0,     1,  -1,    3,     -1,
                                false, 0,  0,     false, false,
                                125,   75, 0.3,   240,   460,
                                false, 5,  false, false, After::Done,
                                0,     0,  0,     0,     SND_VEGETABLE,
                                0,     0,  0,     0,     true}) {}
};

}  // namespace game::cook::cut
