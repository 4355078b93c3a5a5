#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 5: steps F_1 .. F_10.
class RecipeF : public RecipeRegistry {
  public:
    explicit RecipeF(CookObj& cookObj) : RecipeRegistry(cookObj, 'F', 10) {}
};

}  // namespace game::cook
