#pragma once

#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// Three eggs cracked into the bowl, one after another, then beaten with the whisk.
class RecipeA_2 : public kit::MixingBowlStep {
  public:
    static constexpr int EGG_TOTAL = 3;
    static constexpr int SPIN_TOTAL = 200;
    explicit RecipeA_2(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> vEgg[EGG_TOTAL], eggMix;
    std::shared_ptr<kit::EggCrackAction> egg;
    std::shared_ptr<kit::StirAction> eggMixAct;

  protected:
    // The same bowl under another step's name (the sushi shop's eggs).
    RecipeA_2(CookObj& cookObj, std::string name);
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
