#pragma once

#include "game/cook/kit/PanRoastStep.h"

namespace game::cook {

// The chicken of the chicken pizza: the flame burns from the start; oil the pan, drag the
// chicken in, salt and pepper it, roast it with the turner and lift it out to the left.
class RecipeB_4 : public kit::PanRoastStep {
  public:
    static constexpr int TOTAL_ROAST = 100;
    static const Batch& data();
    explicit RecipeB_4(CookObj& cookObj);
};

}  // namespace game::cook
