#pragma once

#include <memory>

#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The ice-cream base waiting in the bowl, pink syrup poured from the kettle over it, both
// whisked together; the syrup stays under the growing mixture.
class RecipeJ_11 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    explicit RecipeJ_11(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> icecream, syrup, syrupMix;
    std::shared_ptr<kit::PourAction> syrupAct;
    std::shared_ptr<kit::StirAction> mixAct;

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
