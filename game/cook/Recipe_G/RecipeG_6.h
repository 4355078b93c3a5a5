#pragma once

#include "game/cook/Recipe_A/RecipeA_2.h"

namespace game::cook {

// Three eggs cracked into the bowl, each on its own place, then beaten with the whisk: the
// toast shop's bowl, the beaten egg's alpha being the tick's index over the total.
class RecipeG_6 : public RecipeA_2 {
  public:
    explicit RecipeG_6(CookObj& cookObj) : RecipeA_2(cookObj, "G_6") {}

  protected:
    void drawTools() override;
};

}  // namespace game::cook
