#pragma once

#include <memory>

#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook {

// The batter poured from the bowl into the paper case: it rises from behind the case's front
// half as the pour goes on (y 565 - 60 v).
class RecipeC_2 : public kit::KitStep {
  public:
    static constexpr float LOW_Y = 565, RISE = 60;
    explicit RecipeC_2(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> bread;
    std::shared_ptr<kit::PourAction> dough;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
