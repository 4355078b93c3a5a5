#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 4: steps E_1 .. E_12.
class RecipeE : public RecipeRegistry {
  public:
    explicit RecipeE(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'E', 12,
                         {
                             {4, cut::CuttingBoardStep::maker()},
                             {5, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
