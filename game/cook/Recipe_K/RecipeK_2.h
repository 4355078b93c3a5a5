#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MachineAction.h"
#include "game/cook/kit/SwipeAction.h"

namespace game::cook {

// The noodle machine: every downward move anywhere on the screen grants the machine 20 run
// frames (set anew, not added); each run frame pushes the presser down and the strand out
// through the clip window, and 100 fill the bar; then a stroke to the right across the cut
// line cuts the strand, which falls out of the window.
class RecipeK_2 : public kit::KitStep {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int GRANT = 20;
    // Where the strand and the presser stand before the press, and how far a run frame moves
    // each.
    static constexpr float STRAND_Y = 460, PRESSER_Y = 435;
    static constexpr float STRAND_STEP = 2.1f, PRESSER_STEP = 0.7f;
    static constexpr float FALL = 250;

    explicit RecipeK_2(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> presser, machine, noodles, noodles2, line;
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<kit::MachineAction> press;
    std::shared_ptr<kit::SwipeAction> cut;

  protected:
    void drawScene() override;
    void startAct(const std::string& name) override;
};

}  // namespace game::cook
