#pragma once

#include <memory>

#include "engine/display/Button.h"
#include "game/cook/RecipeStep.h"

namespace game::cook {

// The least step: its name, a tap guide and one button that ends the step the way the real
// scene will (clearScene, or nextScene for the steps that skip the clear effect). The
// side-dish choice inserts its first pair of steps, as picking the first card does.
class StandInStep : public RecipeStep {
  public:
    static constexpr int BTN_X = 240, BTN_Y = 560;

    StandInStep(CookObj& cookObj, const std::string& name);
    bool isStandIn() const override { return true; }
    engine::display::Button* button() const { return _btn.get(); }

  protected:
    void drawScene() override;
    void startAct(const std::string& action) override;

  private:
    void onTap();
    std::shared_ptr<engine::display::Button> _btn;
};

}  // namespace game::cook
