#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 9: steps J_1 .. J_13.
class RecipeJ : public RecipeRegistry {
  public:
    explicit RecipeJ(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'J', 13,
                         {
                             {4, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
