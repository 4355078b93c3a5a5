#pragma once

#include "game/cook/kit/MixingBowlStep.h"

namespace game {
namespace cook {
class CustomAni;
}
}  // namespace game

namespace game::cook {

// Tuna dragged into the bowl, mayonnaise squeezed over it, both mixed with the paddle.
class RecipeA_8 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_MIX = 200;
    explicit RecipeA_8(CookObj& cookObj);

    std::shared_ptr<CustomAni> tunaAni;
    // The tuna mixed with the mayonnaise, fading in as the paddle turns.
    std::shared_ptr<engine::display::Image> bMayo, tunaMix, tunaObj;
    std::shared_ptr<kit::DragInAction> tuna;
    std::shared_ptr<kit::SprinkleAction> mayo;
    std::shared_ptr<kit::StirAction> mix;

  protected:
    void drawLayers() override;
    void drawTools() override;
    void destroy() override;
};

}  // namespace game::cook
