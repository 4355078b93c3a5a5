/*
 * Supplies shop 0's table of makers to the registry, which does all the building. Steps 1, 6, 7
 * and 10 share the cutting-board maker, and the others have a class of their own. The registry
 * passes the step's name to every maker, though those from make() ignore it.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_A/RecipeA_11.h"
#include "game/cook/Recipe_A/RecipeA_2.h"
#include "game/cook/Recipe_A/RecipeA_3.h"
#include "game/cook/Recipe_A/RecipeA_4.h"
#include "game/cook/Recipe_A/RecipeA_5.h"
#include "game/cook/Recipe_A/RecipeA_8.h"
#include "game/cook/Recipe_A/RecipeA_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 0: steps A_1 .. A_11.
class RecipeA : public RecipeRegistry {
  public:
    // The count must reach the highest key in the table, since init walks 1 to count and would
    // never build a step beyond it.
    explicit RecipeA(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'A', 11,
                         {
                             {1, cut::CuttingBoardStep::maker()},
                             {2, make<RecipeA_2>()},
                             {3, make<RecipeA_3>()},
                             {4, make<RecipeA_4>()},
                             {5, make<RecipeA_5>()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {8, make<RecipeA_8>()},
                             {9, make<RecipeA_9>()},
                             {10, cut::CuttingBoardStep::maker()},
                             {11, make<RecipeA_11>()},
                         }) {}
};

}  // namespace game::cook
