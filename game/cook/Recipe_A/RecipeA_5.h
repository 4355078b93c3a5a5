#pragma once

#include "game/cook/kit/EggCrackAction.h"
#include "game/cook/kit/PanRoastStep.h"

namespace game::cook {

// Bacon eggs: oil in the burning pan, two strips of bacon roasted and taken out, then an egg
// cracked in and fried; the egg stays in the pan.
class RecipeA_5 : public kit::PanRoastStep {
  public:
    static constexpr int TOTAL_ROAST = 100;
    explicit RecipeA_5(CookObj& cookObj);

    std::vector<std::shared_ptr<ChangeObj>> bacon, eggs;
    std::shared_ptr<engine::display::MovieClip> baconClip;
    std::shared_ptr<kit::EggCrackAction> addEgg;

  protected:
    void drawContents() override;
    void drawScene() override;
};

}  // namespace game::cook
