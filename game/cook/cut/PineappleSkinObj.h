#pragma once

#include "game/cook/cut/Peeler.h"

namespace game::cook::cut {

// The peeler's ingredient PINEAPPLE_SKIN: peeled on its lower part, turned, sliced five times; the
// core is thrown last.
class PineappleSkinObj : public Peeler {
  public:
    explicit PineappleSkinObj(TexList t)
        : Peeler(std::move(t),
                 {1, 0,  2,   4,   3,          false, 0.5f, 0.7f, false, true,
                  0, 75, 0.6, 240, 520,        false, 5,    true, true,  After::Slices,
                  5, 50, 100, 32,  SND_FRUITS, 30,    380,  30,   510,   false}) {}
};

}  // namespace game::cook::cut
