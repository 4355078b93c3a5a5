/*
 * Ties the step numbers 1 to 11 of recipe C to the makers of their step objects. Steps 1 to 4 and
 * 11 have classes of their own, while 5 to 10 share the cutting board's maker.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_C/RecipeC_1.h"
#include "game/cook/Recipe_C/RecipeC_11.h"
#include "game/cook/Recipe_C/RecipeC_2.h"
#include "game/cook/Recipe_C/RecipeC_3.h"
#include "game/cook/Recipe_C/RecipeC_4.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 2: steps C_1 .. C_11.
class RecipeC : public RecipeRegistry {
  public:
    // The count 11 matches the highest key, so a step added at the end changes both. The cutting
    // board entries pass no argument, so nothing in this table tells step 5 from step 6.
    explicit RecipeC(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'C', 11,
                         {
                             {1, make<RecipeC_1>()},
                             {2, make<RecipeC_2>()},
                             {3, make<RecipeC_3>()},
                             {4, make<RecipeC_4>()},
                             {5, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                             {11, make<RecipeC_11>()},
                         }) {}
};

}  // namespace game::cook
