#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 11: steps L_1 .. L_17.
class RecipeL : public RecipeRegistry {
  public:
    explicit RecipeL(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'L', 17,
                         {
                             {4, cut::CuttingBoardStep::maker()},
                             {13, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
