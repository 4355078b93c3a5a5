/*
 * Three stacked pictures are created once in drawScreen; after that the base class drives them
 * through its hooks, which show, hide or tween them.
 */
#pragma once

#include "game/cook/cut/TapThenCut.h"

namespace game::cook::cut {

// A tap takes the calyx off, one cut shows the two halves.
class StrawberryObj : public TapThenCut {
  public:
    explicit StrawberryObj(TexList t)
        : TapThenCut(std::move(t), {55, -45, 50, 90, false, SND_FRUITS}) {}

  protected:
    void drawScreen() override {
        body = addChild(picture(0));
        bodyC = addChild(picture(1, 18, -18));
        bodyH = addChild(picture(2, -20, 0));
    }
    // Undoes what onTap and onCut leave behind: after a tap bodyC ends at y -18 - 80 = -98 with
    // alpha 0, so both have to be set back. drawScreen must have run first.
    void resetPictures() override {
        body->setVisible(true);
        bodyC->setVisible(true);
        bodyC->setAlpha(1);
        bodyC->setPosition(18, -18);
        bodyH->setVisible(false);
    }
    void onTap() override {
        tweenOf(*bodyC, 0.5)
            .to(engine::display::props::y(*bodyC), -18 - 80)
            .to(engine::display::props::alpha(*bodyC), 0);
    }
    void onCut() override {
        body->setVisible(false);
        bodyH->setVisible(true);
    }

  private:
    std::shared_ptr<engine::display::Image> body, bodyC, bodyH;
};

}  // namespace game::cook::cut
