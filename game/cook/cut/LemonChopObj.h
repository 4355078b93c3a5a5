#pragma once

#include <array>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Five cuts that each show one more slice, then seven cuts along the walking line into small
// pieces; one bar of twelve for both stages.
class LemonChopObj : public CutIngredient {
  public:
    explicit LemonChopObj(TexList t) : CutIngredient(std::move(t)) {}
    int step() const { return _step; }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void nextStep();
    void cut();
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<engine::display::MovieClip> body;
    std::array<std::shared_ptr<engine::display::Image>, 5> vPBody;
    int _step = 0;
};

}  // namespace game::cook::cut
