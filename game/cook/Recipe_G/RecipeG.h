/*
 * Ties the step numbers of shop 6 to the makers that build the steps. Step 4 uses the cutting
 * board's maker, which the registry of shop 7 uses too; the rest are made from the RecipeG
 * classes.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_G/RecipeG_1.h"
#include "game/cook/Recipe_G/RecipeG_2.h"
#include "game/cook/Recipe_G/RecipeG_3.h"
#include "game/cook/Recipe_G/RecipeG_5.h"
#include "game/cook/Recipe_G/RecipeG_6.h"
#include "game/cook/Recipe_G/RecipeG_7.h"
#include "game/cook/Recipe_G/RecipeG_8.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 6: steps G_1 .. G_8.
class RecipeG : public RecipeRegistry {
  public:
    // The 8 is also the highest key below, so appending a step means changing both.
    explicit RecipeG(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'G', 8,
                         {
                             {1, make<RecipeG_1>()},
                             {2, make<RecipeG_2>()},
                             {3, make<RecipeG_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {5, make<RecipeG_5>()},
                             {6, make<RecipeG_6>()},
                             {7, make<RecipeG_7>()},
                             {8, make<RecipeG_8>()},
                         }) {}
};

}  // namespace game::cook
