#pragma once

#include "game/cook/Recipe_A/RecipeA_2.h"

namespace game::cook {

// Three eggs cracked into the bowl, each on its own place, then beaten with the whisk over
// 100 ticks: the beaten egg's alpha is the tick's index over the total, and only a counted
// move sounds.
class RecipeK_9 : public RecipeA_2 {
  public:
    static constexpr int TOTAL_MIX = 100;
    explicit RecipeK_9(CookObj& cookObj) : RecipeA_2(cookObj, "K_9") {}

  protected:
    void drawTools() override;
};

}  // namespace game::cook
