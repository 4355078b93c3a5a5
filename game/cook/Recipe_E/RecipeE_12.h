#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/FinalPlatingStep.h"

namespace game::cook {

// The burger on its tray, rebuilt from the stack's picks and sauce (the stack of the burger
// step moved by (-60, -15)), with the chosen side dish zoomed in beside it; then the finish
// and video buttons.
class RecipeE_12 : public kit::FinalPlatingStep {
  public:
    static constexpr float SHIFT_X = -60, SHIFT_Y = -15;
    explicit RecipeE_12(CookObj& cookObj);

    std::shared_ptr<engine::display::Sprite> matSp;
    std::shared_ptr<engine::display::MovieClip> sauce, side;

  protected:
    void drawPlate() override;
};

}  // namespace game::cook
