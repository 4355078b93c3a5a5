#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 2: steps C_1 .. C_11.
class RecipeC : public RecipeRegistry {
  public:
    explicit RecipeC(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'C', 11,
                         {
                             {5, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {9, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
