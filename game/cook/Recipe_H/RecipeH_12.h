#pragma once

#include <array>
#include <memory>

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

  protected:
    void drawLayers() override;
    void drawTools() override;
};

}  // namespace game::cook
