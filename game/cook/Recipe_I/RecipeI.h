#pragma once

#include "game/cook/RecipeRegistry.h"
#include "game/cook/cut/CuttingBoardStep.h"

namespace game::cook {

// The step registry of shop 8: steps I_1 .. I_8.
class RecipeI : public RecipeRegistry {
  public:
    explicit RecipeI(CookObj& cookObj)
        : RecipeRegistry(cookObj, 'I', 8,
                         {
                             {2, cut::CuttingBoardStep::maker()},
                         }) {}
};

}  // namespace game::cook
