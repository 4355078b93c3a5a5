#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_K/RecipeK_1.h"
#include "game/cook/Recipe_K/RecipeK_12.h"
#include "game/cook/Recipe_K/RecipeK_15.h"
#include "game/cook/Recipe_K/RecipeK_2.h"
#include "game/cook/Recipe_K/RecipeK_3.h"
#include "game/cook/Recipe_K/RecipeK_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 10: steps K_1 .. K_15.
class RecipeK : public RecipeRegistry {
  public:
    explicit RecipeK(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'K', 15,
                         {
                             {1, make<RecipeK_1>()},
                             {2, make<RecipeK_2>()},
                             {3, make<RecipeK_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, make<RecipeK_9>()},
                             {11, cut::CuttingBoardStep::maker()},
                             {12, make<RecipeK_12>()},
                             {15, make<RecipeK_15>()},
                         }) {}
};

}  // namespace game::cook
