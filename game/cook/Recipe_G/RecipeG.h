#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 6: steps G_1 .. G_8.
class RecipeG : public RecipeRegistry {
  public:
    explicit RecipeG(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'G', 8,
                         {
                             {4, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
