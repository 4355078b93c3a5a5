#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_K/RecipeK_10.h"
#include "game/cook/Recipe_K/RecipeK_13.h"
#include "game/cook/Recipe_K/RecipeK_14.h"
#include "game/cook/Recipe_K/RecipeK_5.h"
#include "game/cook/Recipe_K/RecipeK_7.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 10: steps K_1 .. K_15.
class RecipeK : public RecipeRegistry {
  public:
    explicit RecipeK(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'K', 15,
                         {
                             {4, cut::CuttingBoardStep::maker()},
                             {5, make<RecipeK_5>()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, make<RecipeK_7>()},
                             {8, cut::CuttingBoardStep::maker()},
                             {10, make<RecipeK_10>()},
                             {11, cut::CuttingBoardStep::maker()},
                             {13, make<RecipeK_13>()},
                             {14, make<RecipeK_14>()},
                         }) {}
};

}  // namespace game::cook
