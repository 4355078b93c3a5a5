#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Split into halves by one stroke to the right; the top half is sliced three times, then the
// bottom half comes back and is sliced three times.
class PineappleChopObj : public CutIngredient {
  public:
    explicit PineappleChopObj(TexList t) : CutIngredient(std::move(t)) {}

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void cut();
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<engine::display::Image> body0, body1;
    int _idx = 0;
};

}  // namespace game::cook::cut
