/*
 * Maps the step numbers of shop 1 to the makers that build them. Dough, toppings, baking and
 * cutting have classes of their own, while several numbers share the cutting board's maker.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_B/RecipeB_1.h"
#include "game/cook/Recipe_B/RecipeB_10.h"
#include "game/cook/Recipe_B/RecipeB_11.h"
#include "game/cook/Recipe_B/RecipeB_12.h"
#include "game/cook/Recipe_B/RecipeB_13.h"
#include "game/cook/Recipe_B/RecipeB_2.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 1: steps B_1 .. B_13.
class RecipeB : public RecipeRegistry {
  public:
    // The number in each pair is the step's key, so the order of the includes has no bearing on
    // it. A step with its own class needs both its header above and a pair here; 13 matches the
    // highest number listed.
    explicit RecipeB(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'B', 13,
                         {
                             {1, make<RecipeB_1>()},
                             {2, make<RecipeB_2>()},
                             {3, cut::CuttingBoardStep::maker()},
                             {5, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, cut::CuttingBoardStep::maker()},
                             {10, make<RecipeB_10>()},
                             {11, make<RecipeB_11>()},
                             {12, make<RecipeB_12>()},
                             {13, make<RecipeB_13>()},
                         }) {}
};

}  // namespace game::cook
