#pragma once

#include "game/cook/kit/PanRoastStep.h"

namespace game::cook {

// Chicken toast: oil in the burning pan, the chicken dragged in, salted and peppered, roasted
// with the turner and lifted out.
class RecipeA_9 : public kit::PanRoastStep {
  public:
    static constexpr int TOTAL_ROAST = 100;
    explicit RecipeA_9(CookObj& cookObj);

    std::shared_ptr<ChangeObj> chicken;
    std::shared_ptr<engine::display::MovieClip> chickenClip;

  protected:
    void drawContents() override;
    void drawScene() override;
};

}  // namespace game::cook
