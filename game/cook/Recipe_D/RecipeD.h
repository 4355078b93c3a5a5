/*
 * Ties the step numbers 1 to 13 of recipe D to the makers of their step objects. Steps 1, 3, 5, 8,
 * 11, 12 and 13 have classes of their own, and the other six share the cutting board's maker.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_D/RecipeD_1.h"
#include "game/cook/Recipe_D/RecipeD_11.h"
#include "game/cook/Recipe_D/RecipeD_12.h"
#include "game/cook/Recipe_D/RecipeD_13.h"
#include "game/cook/Recipe_D/RecipeD_3.h"
#include "game/cook/Recipe_D/RecipeD_5.h"
#include "game/cook/Recipe_D/RecipeD_8.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 3: steps D_1 .. D_13.
class RecipeD : public RecipeRegistry {
  public:
    // The count 13 matches the highest key and every number from 1 has an entry; keep both true
    // when a step is added. The cutting board entries are identical, so a board step's contents
    // are not chosen here.
    explicit RecipeD(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'D', 13,
                         {
                             {1, make<RecipeD_1>()},
                             {2, cut::CuttingBoardStep::maker()},
                             {3, make<RecipeD_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {5, make<RecipeD_5>()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {8, make<RecipeD_8>()},
                             {9, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                             {11, make<RecipeD_11>()},
                             {12, make<RecipeD_12>()},
                             {13, make<RecipeD_13>()},
                         }) {}
};

}  // namespace game::cook
