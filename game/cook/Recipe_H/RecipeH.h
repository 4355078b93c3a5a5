/*
 * Ties the step numbers of shop 7 to the makers that build the steps. Steps 1, 10 and 11 are all
 * cutting board steps, and the remaining ten are made from the RecipeH classes.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_H/RecipeH_12.h"
#include "game/cook/Recipe_H/RecipeH_13.h"
#include "game/cook/Recipe_H/RecipeH_2.h"
#include "game/cook/Recipe_H/RecipeH_3.h"
#include "game/cook/Recipe_H/RecipeH_4.h"
#include "game/cook/Recipe_H/RecipeH_5.h"
#include "game/cook/Recipe_H/RecipeH_6.h"
#include "game/cook/Recipe_H/RecipeH_7.h"
#include "game/cook/Recipe_H/RecipeH_8.h"
#include "game/cook/Recipe_H/RecipeH_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 7: steps H_1 .. H_13.
class RecipeH : public RecipeRegistry {
  public:
    // The three cutting board makers are requested without arguments, so in this table just the
    // key tells those steps apart. The 13 is also the highest key, and a step appended to the
    // table has to raise it.
    explicit RecipeH(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'H', 13,
                         {
                             {1, cut::CuttingBoardStep::maker()},
                             {2, make<RecipeH_2>()},
                             {3, make<RecipeH_3>()},
                             {4, make<RecipeH_4>()},
                             {5, make<RecipeH_5>()},
                             {6, make<RecipeH_6>()},
                             {7, make<RecipeH_7>()},
                             {8, make<RecipeH_8>()},
                             {9, make<RecipeH_9>()},
                             {10, cut::CuttingBoardStep::maker()},
                             {11, cut::CuttingBoardStep::maker()},
                             {12, make<RecipeH_12>()},
                             {13, make<RecipeH_13>()},
                         }) {}
};

}  // namespace game::cook
