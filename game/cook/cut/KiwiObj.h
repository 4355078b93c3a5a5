#pragma once

#include "game/cook/cut/Peeler.h"

namespace game::cook::cut {

// The peeler's ingredient KIWI: peeled, given a quarter turn, then four slices.
class KiwiObj : public Peeler {
  public:
    explicit KiwiObj(TexList t)
        : Peeler(std::move(t), {1, 0,  2,   3,  -1,         false, 0.5f, 0.6f, false, false,
                                0, 20, 0.3, 5,  515,        true,  5,    true, true,  After::Slices,
                                4, 30, 70,  35, SND_FRUITS, 30,    350,  30,   515,   false}) {}
};

}  // namespace game::cook::cut
