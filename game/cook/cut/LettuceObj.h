#pragma once

#include <array>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Six leaves bent off one after another, alternately to the right and to the left. The bend
// keeps whole degrees and never shrinks during a touch; at 40 the leaf comes off, and a leaf
// let go before springs back.
class LettuceObj : public CutIngredient {
  public:
    static constexpr int TAKE_ANGLE = 40;
    explicit LettuceObj(TexList t) : CutIngredient(std::move(t)) {}
    int angle() const { return _ang; }
    const engine::display::Image* leaf(int i) const { return vBody[static_cast<size_t>(i)].get(); }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void cut();
    std::array<std::shared_ptr<engine::display::Image>, 6> vBody;
    int _curBody = 5;
    int _ang = 0;
};

}  // namespace game::cook::cut
