/*
 * Maps each step number to the maker that builds its step. Seven steps have a class of their own,
 * while step 2 takes the maker of the common cutting board.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_I/RecipeI_1.h"
#include "game/cook/Recipe_I/RecipeI_3.h"
#include "game/cook/Recipe_I/RecipeI_4.h"
#include "game/cook/Recipe_I/RecipeI_5.h"
#include "game/cook/Recipe_I/RecipeI_6.h"
#include "game/cook/Recipe_I/RecipeI_7.h"
#include "game/cook/Recipe_I/RecipeI_8.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 8: steps I_1 .. I_8.
class RecipeI : public RecipeRegistry {
  public:
    // The whole table goes to the base constructor and the class adds no state; a new step needs
    // its include above and a row here under its number.
    explicit RecipeI(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'I', 8,
                         {
                             {1, make<RecipeI_1>()},
                             {2, cut::CuttingBoardStep::maker()},
                             {3, make<RecipeI_3>()},
                             {4, make<RecipeI_4>()},
                             {5, make<RecipeI_5>()},
                             {6, make<RecipeI_6>()},
                             {7, make<RecipeI_7>()},
                             {8, make<RecipeI_8>()},
                         }) {}
};

}  // namespace game::cook
