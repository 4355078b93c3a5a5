#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The walnut filling in the mixing bowl: brown sugar, sugar, butter, an egg and syrup stirred
// into a sweet mixture (200 ticks), then cinnamon and the walnuts, stirred again (200 ticks).
// Each layer shows in its own place; none is raised.
class RecipeL_11 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    explicit RecipeL_11(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> bSugar, sugar, butter, eggLayer, syrup, dough, cinnamon,
        walnut, walnutMix;
    std::shared_ptr<engine::display::MovieClip> walnutItem;
    std::shared_ptr<kit::StirAction> sugarMix, walnutStir;
    std::shared_ptr<kit::DragInAction> addMat;

  protected:
    void drawLayers() override;
    void drawTools() override;

  private:
    std::shared_ptr<kit::StirAction> bowlStir(const std::string& name,
                                              engine::display::DisplayObject* mixed);
};

}  // namespace game::cook
