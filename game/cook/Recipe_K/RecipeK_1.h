#pragma once

#include "game/cook/kit/RollDoughStep.h"

namespace game::cook {

// The noodle dough rolled out on the wooden board; the noodle machine follows without the
// clear effect.
class RecipeK_1 : public kit::RollDoughStep {
  public:
    explicit RecipeK_1(CookObj& cookObj);

  protected:
    void drawScene() override;
};

}  // namespace game::cook
