#pragma once

#include <memory>
#include <vector>

#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The corn salad: corn and the three chopped vegetables dragged into the bowl one by one,
// mayonnaise squeezed over them, then 100 paddle ticks of a directional stir.
class RecipeE_11 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_MIX = 100;
    explicit RecipeE_11(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> corn, onion, gPaprika, rPaprika, mayo, cornMix;
    std::vector<std::shared_ptr<engine::display::Image>> vMat;
    std::shared_ptr<kit::StirAction> mix;

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
