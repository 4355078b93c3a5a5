#pragma once

#include <memory>
#include <string>

#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The pie dough: flour, sugar and salt into the bowl, the butter sliced in, one egg broken,
// then 200 turning strokes of the paddle.
class RecipeL_1 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    explicit RecipeL_1(CookObj& cookObj);
    static std::string bubble(const std::string& lang);

    std::shared_ptr<engine::display::Image> wheat, sugar, salt, butter, wheatMix;
    // The one egg's layer.
    std::shared_ptr<engine::display::Image> vEgg[1];
    std::shared_ptr<kit::StirAction> mix;

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
