#pragma once

#include "game/cook/kit/MixingBowlStep.h"
#include "game/cook/kit/PropToolAction.h"

namespace game::cook {

// The cooked rice seasoned with vinegar, salt, sugar and a squeezed lemon, then mixed with the
// paddle until the mixed rice covers the piles.
class RecipeG_3 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    explicit RecipeG_3(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> rice, salt, sugar, riceMix;
    std::shared_ptr<kit::SprinkleAction> vinegarAct, saltAct, sugarAct;
    std::shared_ptr<kit::PropToolAction> lemonAct;
    std::shared_ptr<kit::StirAction> mixAct;

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
