#pragma once

#include "game/cook/cut/FixedLines.h"

namespace game::cook::cut {

// The loaf: three fixed cut lines, in any order; placed by its centre.
class BreadObj : public FixedLines {
  public:
    explicit BreadObj(TexList t)
        : FixedLines(std::move(t), {{{0, 0}, {70, -9}, {119, -9}, {170, 0}}},
                     {{{75, 80}, {125, 80}, {175, 80}}}) {}
};

}  // namespace game::cook::cut
