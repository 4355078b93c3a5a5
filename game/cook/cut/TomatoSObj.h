#pragma once

#include "game/cook/cut/TapThenCut.h"

namespace game::cook::cut {

// The cherry tomato: a tap takes the cap off, one cut shows the halves frame.
class TomatoSObj : public TapThenCut {
  public:
    explicit TomatoSObj(TexList t)
        : TapThenCut(std::move(t), {80, 430, 85, 125, true, SND_VEGETABLE}) {}

  protected:
    void drawScreen() override {
        body = addChild(clip(0));
        // The cap is the last entry, after the frames of its prefix.
        auto cap = std::make_shared<engine::display::Image>(tex(_texturesArray.size() - 1));
        cap->setTouchable(false);
        bodyC = addChild(cap);
        bodyC->setX(50);
    }
    void resetPictures() override {
        body->gotoAndStop(0);
        bodyC->setAlpha(1);
        bodyC->setY(-10);
    }
    void onTap() override {
        tweenOf(*bodyC, 0.5)
            .to(engine::display::props::y(*bodyC), -10 - 80)
            .to(engine::display::props::alpha(*bodyC), 0);
    }
    void onCut() override { body->gotoAndStop(1); }

  private:
    std::shared_ptr<engine::display::MovieClip> body;
    std::shared_ptr<engine::display::Image> bodyC;
};

}  // namespace game::cook::cut
