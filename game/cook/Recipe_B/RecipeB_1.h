#pragma once

#include "game/cook/kit/RollDoughStep.h"

namespace game::cook {

// The pizza dough rolled out into the sheet the sauce and the toppings go on; no clear effect.
class RecipeB_1 : public kit::RollDoughStep {
  public:
    explicit RecipeB_1(CookObj& cookObj);

  protected:
    void drawScene() override;
};

}  // namespace game::cook
