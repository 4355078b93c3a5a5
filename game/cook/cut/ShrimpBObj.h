#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The big shrimp: 60 twists of the head by moves up and down (the finger's height alone
// steers it), a pull down takes the legs, a pull to the right the back shell.
class ShrimpBObj : public CutIngredient {
  public:
    static constexpr int TOTAL_SPIN = 60;
    explicit ShrimpBObj(TexList t) : CutIngredient(std::move(t)) {}
    int rotCnt() const { return _rotCnt; }
    const engine::display::Image* headImage() const { return head.get(); }
    void addGuides(CutGuides& g) const override;

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void disappear(engine::display::DisplayObject& o, double seconds, float dx, float dy);
    void nextPhase(int kind, float ax, float ay);
    std::shared_ptr<engine::display::Sprite> shrimp;
    std::shared_ptr<engine::display::Image> body, leg, head, back, arrow;
    int _rotCnt = 0;
};

}  // namespace game::cook::cut
