#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 10: steps K_1 .. K_15.
class RecipeK : public RecipeRegistry {
  public:
    explicit RecipeK(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'K', 15,
                         {
                             {4, cut::CuttingBoardStep::maker()},
                             {6, cut::CuttingBoardStep::maker()},
                             {8, cut::CuttingBoardStep::maker()},
                             {11, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
