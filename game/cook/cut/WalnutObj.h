#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The walnut: the pliers slide in and a tap cracks it; its next stage drops in and a second tap
// finishes it. Taps between the two are not heard.
class WalnutObj : public CutIngredient {
  public:
    explicit WalnutObj(TexList t) : CutIngredient(std::move(t)) {}
    int step() const { return _step; }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void nextStep();
    std::shared_ptr<engine::display::MovieClip> body, tool;
    int _step = 0;
};

}  // namespace game::cook::cut
