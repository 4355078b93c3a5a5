#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook {

// The yogurt base: milk poured into the bowl up to 80 %, then the yogurt starter to the brim;
// the contents rise inside the bowl's mask.
class RecipeI_5 : public kit::KitStep {
  public:
    static constexpr float MILK_SHARE = 0.8f;
    // The contents' top (in the mask) at a share of each pour.
    static float milkY(float height, double share) {
        return static_cast<float>(height * (1 - MILK_SHARE * share));
    }
    static float creamY(float height, double share) {
        return static_cast<float>(height * (1 - MILK_SHARE) * (1 - share));
    }

    explicit RecipeI_5(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> bowlB, bowlF, contents;
    std::shared_ptr<engine::display::Sprite> masked;
    std::shared_ptr<kit::PourAction> milk, cream;

  protected:
    void drawScene() override;

  private:
    bool _shown = false;
};

}  // namespace game::cook
