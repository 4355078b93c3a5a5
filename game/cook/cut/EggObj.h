#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The boiled egg: three taps crack it, it turns on its side, one cut shows the halves. The
// stroke stays armed through the taps, so the third tap's finger may go on to cut.
class EggObj : public CutIngredient {
  public:
    explicit EggObj(TexList t) : CutIngredient(std::move(t)) {}

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    std::shared_ptr<engine::display::MovieClip> body;
    std::shared_ptr<engine::display::Image> body2;
};

}  // namespace game::cook::cut
