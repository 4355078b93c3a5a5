#pragma once

#include "game/cook/kit/RollDoughStep.h"

namespace game::cook {

// The pie dough rolled into the sheet the tin is lined with; the tin follows without a clear.
class RecipeL_2 : public kit::RollDoughStep {
  public:
    explicit RecipeL_2(CookObj& cookObj) : RollDoughStep(cookObj, "L_2") {}
};

}  // namespace game::cook
