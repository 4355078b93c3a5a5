#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 2: steps C_1 .. C_11.
class RecipeC : public RecipeRegistry {
  public:
    explicit RecipeC(CookObj& cookObj) : RecipeRegistry(cookObj, 'C', 11) {}
};

}  // namespace game::cook
