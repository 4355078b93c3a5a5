#pragma once

#include "game/cook/cut/Peeler.h"

namespace game::cook::cut {

// The peeler's ingredient POTATO: peeled, then six slices; it does not turn.
class PotatoObj : public Peeler {
  public:
    explicit PotatoObj(TexList t)
        : Peeler(std::move(t), {0,     1,    2,    3,     -1,
                                true,  0.5f, 0.5f, true,  false,
                                0,     75,   0.3,  240,   520,
                                false, 5,    true, false, After::Slices,
                                6,     50,   80,   24,    SND_VEGETABLE,
                                15,    360,  20,   510,   false}) {}
};

}  // namespace game::cook::cut
