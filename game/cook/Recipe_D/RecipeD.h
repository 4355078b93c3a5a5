#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 3: steps D_1 .. D_13.
class RecipeD : public RecipeRegistry {
  public:
    explicit RecipeD(CookObj& cookObj) : RecipeRegistry(cookObj, 'D', 13) {}
};

}  // namespace game::cook
