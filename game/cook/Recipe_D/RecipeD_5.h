#pragma once

#include "game/cook/kit/PanRoastStep.h"

namespace game::cook {

// The chicken of the chicken tomato spaghetti: light the burner, oil the pan, drag the eight
// strips in, salt and pepper them, roast them with the turner and lift them out to the left.
class RecipeD_5 : public kit::PanRoastStep {
  public:
    static constexpr int TOTAL_ROAST = 100;
    static const Batch& data();
    explicit RecipeD_5(CookObj& cookObj);
};

}  // namespace game::cook
