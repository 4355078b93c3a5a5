/*
 * Binds the step numbers of recipe J to the makers that RecipeRegistry receives. Twelve entries
 * name a step class through make; number 4 uses the cutting board's own maker, which is why
 * CuttingBoardStep.h is included in place of a RecipeJ_4 header.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_J/RecipeJ_1.h"
#include "game/cook/Recipe_J/RecipeJ_10.h"
#include "game/cook/Recipe_J/RecipeJ_11.h"
#include "game/cook/Recipe_J/RecipeJ_12.h"
#include "game/cook/Recipe_J/RecipeJ_13.h"
#include "game/cook/Recipe_J/RecipeJ_2.h"
#include "game/cook/Recipe_J/RecipeJ_3.h"
#include "game/cook/Recipe_J/RecipeJ_5.h"
#include "game/cook/Recipe_J/RecipeJ_6.h"
#include "game/cook/Recipe_J/RecipeJ_7.h"
#include "game/cook/Recipe_J/RecipeJ_8.h"
#include "game/cook/Recipe_J/RecipeJ_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 9: steps J_1 .. J_13.
class RecipeJ : public RecipeRegistry {
  public:
    // The keys run from 1 to 13 without a gap, and the 13 passed beside the letter matches the
    // last of them. Adding a step at the end means changing both, and including its header above.
    explicit RecipeJ(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'J', 13,
                         {
                             {1, make<RecipeJ_1>()},
                             {2, make<RecipeJ_2>()},
                             {3, make<RecipeJ_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {5, make<RecipeJ_5>()},
                             {6, make<RecipeJ_6>()},
                             {7, make<RecipeJ_7>()},
                             {8, make<RecipeJ_8>()},
                             {9, make<RecipeJ_9>()},
                             {10, make<RecipeJ_10>()},
                             {11, make<RecipeJ_11>()},
                             {12, make<RecipeJ_12>()},
                             {13, make<RecipeJ_13>()},
                         }) {}
};

}  // namespace game::cook
