/*
 * Maps the step numbers of recipe F to the makers that build them. The table is handed to the
 * RecipeRegistry constructor and the class adds nothing else, so lookup and creation are left to
 * the base.
 */
#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_F/RecipeF_10.h"
#include "game/cook/Recipe_F/RecipeF_2.h"
#include "game/cook/Recipe_F/RecipeF_3.h"
#include "game/cook/Recipe_F/RecipeF_4.h"
#include "game/cook/Recipe_F/RecipeF_6.h"
#include "game/cook/Recipe_F/RecipeF_7.h"
#include "game/cook/Recipe_F/RecipeF_8.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 5: steps F_1 .. F_10.
class RecipeF : public RecipeRegistry {
  public:
    // Steps 1, 5 and 9 use the same cutting board maker, and the others have a class of their own.
    // The 10 before the table equals its highest step number, so the two should change together.
    explicit RecipeF(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'F', 10,
                         {
                             {1, cut::CuttingBoardStep::maker()},
                             {2, make<RecipeF_2>()},
                             {3, make<RecipeF_3>()},
                             {4, make<RecipeF_4>()},
                             {5, cut::CuttingBoardStep::maker()},
                             {6, make<RecipeF_6>()},
                             {7, make<RecipeF_7>()},
                             {8, make<RecipeF_8>()},
                             {9, cut::CuttingBoardStep::maker()},
                             {10, make<RecipeF_10>()},
                         }) {}
};

}  // namespace game::cook
