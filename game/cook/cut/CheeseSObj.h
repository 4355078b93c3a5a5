/*
 * Supplies the pictures, arrows and sounds for two swipes, while TwoStrokes decides when each step
 * opens and is carried out.
 */
#pragma once

#include "game/cook/cut/TwoStrokes.h"

namespace game::cook::cut {

// The cheese block: a swipe to the right, then one down.
class CheeseSObj : public TwoStrokes {
  public:
    explicit CheeseSObj(TexList t) : TwoStrokes(std::move(t)) {}

  protected:
    void drawScreen() override {
        body = addChild(clip(0));
        // With the pivot at mid-width, ox() is the middle of the block, where both arrows point.
        body->setPivot(body->imageWidth() / 2, body->imageHeight() / 10);
    }
    void resetPictures() override { body->gotoAndStop(0); }
    int openPhase(int step) override {
        if (step == 0) {
            showArrow(DIR_RIGHT, ox(), 320);
            return DIR_RIGHT;
        }
        showArrow(DIR_DOWN, ox(), 480);
        return DIR_DOWN;
    }
    void act(int step) override {
        // Frame 0 is the whole block; steps 0 and 1 show frames 1 and 2.
        body->gotoAndStop(step + 1);
        setSoundEffect(SND_TOUCH);
    }

  private:
    std::shared_ptr<engine::display::MovieClip> body;
};

}  // namespace game::cook::cut
