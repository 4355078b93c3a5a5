/*
 * Ties each step number of the letter 'E' to the maker of its step, and leaves the rest to
 * RecipeRegistry. Eight steps have a class of their own, while 4, 5, 8 and 10 share the cutting
 * board's maker.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_E/RecipeE_1.h"
#include "game/cook/Recipe_E/RecipeE_11.h"
#include "game/cook/Recipe_E/RecipeE_12.h"
#include "game/cook/Recipe_E/RecipeE_2.h"
#include "game/cook/Recipe_E/RecipeE_3.h"
#include "game/cook/Recipe_E/RecipeE_6.h"
#include "game/cook/Recipe_E/RecipeE_7.h"
#include "game/cook/Recipe_E/RecipeE_9.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 4: steps E_1 .. E_12.
class RecipeE : public RecipeRegistry {
  public:
    // The 12 is the number of steps and has to agree with the entries below. A further step needs
    // its header above, an entry here and a higher count.
    explicit RecipeE(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'E', 12,
                         {
                             {1, make<RecipeE_1>()},
                             {2, make<RecipeE_2>()},
                             {3, make<RecipeE_3>()},
                             {4, cut::CuttingBoardStep::maker()},
                             {5, cut::CuttingBoardStep::maker()},
                             {6, make<RecipeE_6>()},
                             {7, make<RecipeE_7>()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, make<RecipeE_9>()},
                             {10, cut::CuttingBoardStep::maker()},
                             {11, make<RecipeE_11>()},
                             {12, make<RecipeE_12>()},
                         }) {}
};

}  // namespace game::cook
