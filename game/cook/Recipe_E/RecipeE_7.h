#pragma once

#include <memory>

#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MenuPickAction.h"

namespace game::cook {

// The side dish: two cards, fries or corn salad. The first pick is kept as "side" and puts
// that side dish's two steps in front of the plating; the step then moves on at once.
class RecipeE_7 : public kit::KitStep {
  public:
    explicit RecipeE_7(CookObj& cookObj);
    std::shared_ptr<kit::MenuPickAction> menu;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
