#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 0: steps A_1 .. A_11.
class RecipeA : public RecipeRegistry {
  public:
    explicit RecipeA(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'A', 11,
                         {
                             {1, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
