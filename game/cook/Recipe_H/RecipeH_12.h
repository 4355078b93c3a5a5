#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The side salad of every cutlet: lettuce, cucumber and cherry tomatoes dragged into the bowl,
// mayonnaise squeezed over them; no stirring.
class RecipeH_12 : public kit::MixingBowlStep {
  public:
    static constexpr int ITEMS = 3;
    explicit RecipeH_12(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> lettuce, cucumber, tomato, mayo;
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> vMat{};
    std::shared_ptr<kit::DragInAction> addMat;

  protected:
    void drawLayers() override;
    void drawTools() override;
    void startAct(const std::string& name) override;

  private:
    size_t _idx = 0;
};

}  // namespace game::cook
