#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_J/RecipeJ_1.h"
#include "game/cook/Recipe_J/RecipeJ_10.h"
#include "game/cook/Recipe_J/RecipeJ_12.h"
#include "game/cook/Recipe_J/RecipeJ_2.h"
#include "game/cook/Recipe_J/RecipeJ_3.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 9: steps J_1 .. J_13.
class RecipeJ : public RecipeRegistry {
  public:
    explicit RecipeJ(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'J', 13,
                         {
                             {1, make<RecipeJ_1>()},
                             {2, make<RecipeJ_2>()},
                             {3, make<RecipeJ_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {10, make<RecipeJ_10>()},
                             {12, make<RecipeJ_12>()},
                         }) {}
};

}  // namespace game::cook
