#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Split lengthwise by one stroke to the left along the lying line, then sliced from the right
// with the walking line, four small pieces a slice.
class SplitSlicer : public CutIngredient {
  public:
    SplitSlicer(TexList t, int total, engine::Point markAt)
        : CutIngredient(std::move(t)), _total(total), _markAt(markAt) {}
    float clipX() const { return mClip->clipRect()->x; }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void cut();
    int _total;
    engine::Point _markAt;
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<engine::display::Image> body, cLine;
};

}  // namespace game::cook::cut
