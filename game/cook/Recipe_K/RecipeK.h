/*
 * Ties the step numbers of shop K to the makers that build them. Numbers 4, 6, 8 and 11 share the
 * cutting board's maker, while the others name a class of their own through make<>. The whole
 * table is handed to RecipeRegistry together with the letter and the step count.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_K/RecipeK_1.h"
#include "game/cook/Recipe_K/RecipeK_10.h"
#include "game/cook/Recipe_K/RecipeK_12.h"
#include "game/cook/Recipe_K/RecipeK_13.h"
#include "game/cook/Recipe_K/RecipeK_14.h"
#include "game/cook/Recipe_K/RecipeK_15.h"
#include "game/cook/Recipe_K/RecipeK_2.h"
#include "game/cook/Recipe_K/RecipeK_3.h"
#include "game/cook/Recipe_K/RecipeK_5.h"
#include "game/cook/Recipe_K/RecipeK_7.h"
#include "game/cook/Recipe_K/RecipeK_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 10: steps K_1 .. K_15.
class RecipeK : public RecipeRegistry {
  public:
    // The keys run from 1 to 15 without a gap and agree with the count passed before them, so
    // adding a step means changing both, and including its header above. The four cutting entries
    // are identical, so what sets those steps apart is not decided in this table.
    explicit RecipeK(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'K', 15,
                         {
                             {1, make<RecipeK_1>()},
                             {2, make<RecipeK_2>()},
                             {3, make<RecipeK_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {5, make<RecipeK_5>()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, make<RecipeK_7>()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, make<RecipeK_9>()},
                             {10, make<RecipeK_10>()},
                             {11, cut::CuttingBoardStep::maker()},
                             {12, make<RecipeK_12>()},
                             {13, make<RecipeK_13>()},
                             {14, make<RecipeK_14>()},
                             {15, make<RecipeK_15>()},
                         }) {}
};

}  // namespace game::cook
