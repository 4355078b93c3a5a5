#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 10: steps K_1 .. K_15.
class RecipeK : public RecipeRegistry {
  public:
    explicit RecipeK(CookObj& cookObj) : RecipeRegistry(cookObj, 'K', 15) {}
};

}  // namespace game::cook
