#pragma once

#include "game/cook/Recipe_E/RecipeE_3.h"

namespace game::cook {

// The fries: the shrimp flow of the filling pan with three potato sticks.
class RecipeE_9 : public RecipeE_3 {
  public:
    explicit RecipeE_9(CookObj& cookObj) : RecipeE_3(cookObj, "E_9") {}

  protected:
    std::vector<Group> groups() const override { return {{"roastMat4", 3, 70, 35, true, {}}}; }
    Flow flow(int) const override {
        return {{"fire", "oil", "addMat", "roastMat", "removeMat"}, 3, 0};
    }
};

}  // namespace game::cook
