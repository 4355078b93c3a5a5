#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 1: steps B_1 .. B_13.
class RecipeB : public RecipeRegistry {
  public:
    explicit RecipeB(CookObj& cookObj) : RecipeRegistry(cookObj, 'B', 13) {}
};

}  // namespace game::cook
