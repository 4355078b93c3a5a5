#pragma once

#include "game/cook/cut/Peeler.h"

namespace game::cook::cut {

// The peeler's ingredient POTATO_CHOP: peeled with strokes of more than 2 px, then diced: five
// lengthwise cuts, a quarter turn, five cross cuts.
class PotatoSkinChopObj : public Peeler {
  public:
    explicit PotatoSkinChopObj(TexList t)
        : Peeler(std::move(t),
                 {1,     0,           -1,   4,   -1,  true, 0.5f,          0.5f, true,
                  false, 0,           75,   0.3, 240, 520,  false,         2,    false,
                  false, After::Dice, 10,   50,  80,  24,   SND_VEGETABLE, 15,   450,
                  20,    510,         false}) {}
};

}  // namespace game::cook::cut
