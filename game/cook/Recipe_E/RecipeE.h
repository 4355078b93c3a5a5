#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 4: steps E_1 .. E_12.
class RecipeE : public RecipeRegistry {
  public:
    explicit RecipeE(CookObj& cookObj) : RecipeRegistry(cookObj, 'E', 12) {}
};

}  // namespace game::cook
