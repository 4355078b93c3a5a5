#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 3: steps D_1 .. D_13.
class RecipeD : public RecipeRegistry {
  public:
    explicit RecipeD(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'D', 13,
                         {
                             {2, cut::CuttingBoardStep::maker()},
                             {4, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {7, cut::CuttingBoardStep::maker()},
                             {9, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
