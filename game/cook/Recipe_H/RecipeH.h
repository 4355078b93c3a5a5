#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 7: steps H_1 .. H_13.
class RecipeH : public RecipeRegistry {
  public:
    explicit RecipeH(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'H', 13,
                         {
                             {1, cut::CuttingBoardStep::maker()},
                             {10, cut::CuttingBoardStep::maker()},
                             {11, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
