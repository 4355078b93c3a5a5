#pragma once

#include "game/cook/Recipe_E/RecipeE_3.h"

namespace game::cook {

// The fries: the shrimp flow of the filling pan with three potato sticks.
class RecipeE_9 : public RecipeE_3 {
  public:
    explicit RecipeE_9(CookObj& cookObj) : RecipeE_3(cookObj, "E_9") {}

  protected:
    // Three small bundles of sticks, their bodies their pictures' size: dropped together in the
    // pan's middle they part within its floor, where bundles twice as long were thrown against
    // the walls, which lie outside the drawn floor.
    std::vector<Group> groups() const override { return {{"roastMat4", 3, 50, 23, true, {}}}; }
    Flow flow(int) const override {
        return {{"fire", "oil", "addMat", "roastMat", "removeMat"}, 3, 0};
    }
};

}  // namespace game::cook
