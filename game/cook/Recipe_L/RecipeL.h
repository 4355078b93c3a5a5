/*
 * Ties the step numbers of one shop to the makers that build their step objects, by passing a
 * single table to the RecipeRegistry base. Most numbers have a class of their own, while 4 and 13
 * share the generic cutting board maker. A new step with its own class needs its include and its
 * table entry together.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_L/RecipeL_1.h"
#include "game/cook/Recipe_L/RecipeL_10.h"
#include "game/cook/Recipe_L/RecipeL_11.h"
#include "game/cook/Recipe_L/RecipeL_12.h"
#include "game/cook/Recipe_L/RecipeL_14.h"
#include "game/cook/Recipe_L/RecipeL_15.h"
#include "game/cook/Recipe_L/RecipeL_16.h"
#include "game/cook/Recipe_L/RecipeL_17.h"
#include "game/cook/Recipe_L/RecipeL_2.h"
#include "game/cook/Recipe_L/RecipeL_3.h"
#include "game/cook/Recipe_L/RecipeL_5.h"
#include "game/cook/Recipe_L/RecipeL_6.h"
#include "game/cook/Recipe_L/RecipeL_7.h"
#include "game/cook/Recipe_L/RecipeL_8.h"
#include "game/cook/Recipe_L/RecipeL_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 11: steps L_1 .. L_17.
class RecipeL : public RecipeRegistry {
  public:
    // The 17 is both the highest key and the number of entries, so it must grow with the table.
    // The extra atlas is number 12 because RecipeL_10 asks for the shop's id plus one, and 11 + 1
    // = 12; without this call that step would ask for an atlas not requested here.
    explicit RecipeL(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'L', 17,
                         {
                             {1, make<RecipeL_1>()},
                             {2, make<RecipeL_2>()},
                             {3, make<RecipeL_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {5, make<RecipeL_5>()},
                             {6, make<RecipeL_6>()},
                             {7, make<RecipeL_7>()},
                             {8, make<RecipeL_8>()},
                             {9, make<RecipeL_9>()},
                             {10, make<RecipeL_10>()},
                             {11, make<RecipeL_11>()},
                             {12, make<RecipeL_12>()},
                             {13, cut::CuttingBoardStep::maker()},
                             {14, make<RecipeL_14>()},
                             {15, make<RecipeL_15>()},
                             {16, make<RecipeL_16>()},
                             {17, make<RecipeL_17>()},
                         }) {
        // The pie steps draw from the next atlas too.
        useCookAtlas(12);
    }
};

}  // namespace game::cook
