#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// One cut halves the apple; a turning move anywhere (a move with both a horizontal and a
// vertical part) turns the half; six slices follow. The frames of one clip show its state.
class AppleObj : public CutIngredient {
  public:
    explicit AppleObj(TexList t) : CutIngredient(std::move(t)) {}
    int frame() const { return body->currentFrame(); }
    void addGuides(CutGuides& g) const override;

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void cut();
    void show2();
    std::shared_ptr<engine::display::MovieClip> body;
    std::shared_ptr<engine::display::Image> guide;
};

}  // namespace game::cook::cut
