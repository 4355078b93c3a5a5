#pragma once

#include "game/cook/cut/FixedLines.h"

namespace game::cook::cut {

// The bacon: three fixed cut lines, in any order.
class BaconObj : public FixedLines {
  public:
    explicit BaconObj(TexList t)
        : FixedLines(std::move(t), {{{0, 0}, {60, 3}, {118, 5}, {181, 0}}},
                     {{{60, 50}, {120, 50}, {180, 50}}}) {}
};

}  // namespace game::cook::cut
