#pragma once

#include "game/cook/kit/ToasterStep.h"

namespace game::cook {

// The hot plate buttered, then the two egg-soaked slices toasted with the turner.
class RecipeA_4 : public kit::ToasterStep {
  public:
    explicit RecipeA_4(CookObj& cookObj);
};

}  // namespace game::cook
