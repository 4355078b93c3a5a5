#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/Recipe_B/RecipeB_4.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 1: steps B_1 .. B_13.
class RecipeB : public RecipeRegistry {
  public:
    explicit RecipeB(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'B', 13,
                         {
                             {3, cut::CuttingBoardStep::maker()},
                             {4, make<RecipeB_4>()},
                             {5, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
