#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 5: steps F_1 .. F_10.
class RecipeF : public RecipeRegistry {
  public:
    explicit RecipeF(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'F', 10,
                         {
                             {1, cut::CuttingBoardStep::maker()},
                             {5, cut::CuttingBoardStep::maker()},
                             {9, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
