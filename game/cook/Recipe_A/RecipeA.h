#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 0: steps A_1 .. A_11.
class RecipeA : public RecipeRegistry {
  public:
    explicit RecipeA(CookObj& cookObj) : RecipeRegistry(cookObj, 'A', 11) {}
};

}  // namespace game::cook
