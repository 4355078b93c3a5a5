#pragma once

#include "game/cook/RecipeRegistry.h"

namespace game::cook {

// The step registry of shop 8: steps I_1 .. I_8.
class RecipeI : public RecipeRegistry {
  public:
    explicit RecipeI(CookObj& cookObj) : RecipeRegistry(cookObj, 'I', 8) {}
};

}  // namespace game::cook
