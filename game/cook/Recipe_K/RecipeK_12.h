#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The pork battered in the wooden bowl: the cut meat dragged in, two eggs cracked, salt and
// pepper shaken, starch poured, and all of it stirred with the paddle into battered meat.
class RecipeK_12 : public kit::MixingBowlStep {
  public:
    static constexpr int EGG_TOTAL = 2;
    static constexpr int TOTAL_MIX = 100;
    static constexpr engine::Point MEAT_AT{400, 380}, MEAT_BACK{414, 380};

    explicit RecipeK_12(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> meat, vEgg[3], salt, pepper, starch, meatMix, mat;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::EggCrackAction> egg;
    std::shared_ptr<kit::StirAction> meatMixAct;

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
