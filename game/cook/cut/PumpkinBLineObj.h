/*
 * Supplies the pictures and the two phases of a scoring gesture whose flow sits in TwoStrokes.
 * openPhase() shows the prompts of a step and returns the direction its stroke must take; act()
 * reveals the mark of that step and plays the blade and the sound.
 */
#pragma once

#include <cmath>

#include "game/cook/cut/TwoStrokes.h"

namespace game::cook::cut {

// The pie pumpkin scored with two marks: a stroke down anywhere (the line only shows where),
// then a stroke to the left. No pieces come off.
class PumpkinBLineObj : public TwoStrokes {
  public:
    explicit PumpkinBLineObj(TexList t) : TwoStrokes(std::move(t)) {}

  protected:
    void drawScreen() override {
        body = addChild(picture(0));
        lineH = addChild(picture(1, body->imageWidth() / 2, 0));
        lineW = addChild(picture(2, 0, 20));
        guideLine = addChild(picture(3, -3, 20));
    }
    void resetPictures() override {
        lineH->setVisible(false);
        lineW->setVisible(false);
        guideLine->setVisible(false);
    }
    int openPhase(int step) override {
        if (step == 0) {
            showLine(DIR_DOWN, ox() + 130, 495);
            showArrow(DIR_DOWN, ox() + 170, 495);
            return DIR_DOWN;
        }
        guideLine->setVisible(true);
        showArrow(DIR_LEFT, ox() + 180, 495);
        return DIR_LEFT;
    }
    void act(int step) override {
        setSoundEffect(SND_VEGETABLE);
        if (step == 0) {
            lineH->setVisible(true);
            bladeAtLine(DIR_DOWN);
            hideLine();
        } else {
            lineW->setVisible(true);
            // This step has a guide picture instead of a cut line, so the blade's place is worked
            // out from the body and truncated to whole pixels: with oy() at 300 and a height of
            // 203, y is 340.6 and becomes 340.
            showCutAni(DIR_LEFT, std::trunc(ox() + body->imageWidth() / 2),
                       std::trunc(oy() + 0.2f * body->imageHeight()), this);
            guideLine->setVisible(false);
        }
    }

  private:
    std::shared_ptr<engine::display::Image> body, lineH, lineW, guideLine;
};

}  // namespace game::cook::cut
