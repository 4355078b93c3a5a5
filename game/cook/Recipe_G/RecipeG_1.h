#pragma once

#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The raw rice and its water poured into the bowl, then washed with the paddle.
class RecipeG_1 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    explicit RecipeG_1(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> rice, water, riceWash;
    std::shared_ptr<kit::PourAction> riceAct, waterAct;
    std::shared_ptr<kit::StirAction> washAct;

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
