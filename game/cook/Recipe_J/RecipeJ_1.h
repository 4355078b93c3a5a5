#pragma once

#include <memory>
#include <string>

#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The cake's bowl: a sponge batter (flour, milk, sugar, baking powder, butter, an egg) or,
// for the ice-cream cake, an ice-cream base (milk, cream, sugar, two eggs), added tool after
// tool, then whisked 200 ticks.
class RecipeJ_1 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    static constexpr int ICECREAM_MENU = 4;
    explicit RecipeJ_1(CookObj& cookObj);
    // The bubble of a menu in a language ("ko", "ja", anything else English).
    static std::string bubble(int menu, const std::string& lang);

    std::shared_ptr<engine::display::Image> vPowder, vMilk, vSugar, vBaking, vButter, vPowderMix,
        vMilk2, vCream, vSugar2, vEgg[2], vIcecreamMix;
    std::shared_ptr<kit::EggCrackAction> eggAct;
    std::shared_ptr<kit::StirAction> mix;
    int eggTotal() const { return _eggTotal; }

  protected:
    void drawLayers() override;
    void drawTools() override;

  private:
    int _eggTotal = 1;
};

}  // namespace game::cook
