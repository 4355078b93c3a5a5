#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The cupcake batter: the player picks the six ingredients' cards one at a time, each pick
// calling up that ingredient's tool, so the layers stack in the bowl in pick order; then the
// whisk, 200 ticks.
class RecipeC_1 : public kit::MixingBowlStep {
  public:
    static constexpr int CARDS = 6;
    static constexpr int SPIN_TOTAL = 200;
    // The action each card calls up (card index = frame of "mtPic").
    static const std::array<std::string, CARDS>& cardActs();

    explicit RecipeC_1(CookObj& cookObj);

    // flour, milk, sugar, baking powder, butter, egg, mixture
    std::shared_ptr<engine::display::Image> vPowder, vMilk, vSugar, vBaking, vButter, vEgg,
        vMixture;
    std::shared_ptr<kit::MenuPickAction> menu;
    std::shared_ptr<kit::StirAction> mix;
    int picked() const { return _idx; }

  protected:
    void drawLayers() override;
    void drawTools() override;

  private:
    int _idx = 0;
};

}  // namespace game::cook
