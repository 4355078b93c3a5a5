#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The baguette is sawn with a knife that follows the finger up and down: every 51 counted moves
// (more than 1 px vertically) make one slice. Lifting the finger keeps the count; after a slice
// the finger must be lifted before moves count again.
class BaguetteObj : public CutIngredient {
  public:
    static constexpr int SAW_MOVES = 50;
    explicit BaguetteObj(TexList t) : CutIngredient(std::move(t)) {}
    int chopCnt() const { return _chopCnt; }
    const engine::display::Image* knifeImage() const { return knife.get(); }
    void addGuides(CutGuides& g) const override;

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void cut();
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<engine::display::Image> body, knife;
    int _chopCnt = 0;
};

}  // namespace game::cook::cut
