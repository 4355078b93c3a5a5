/*
 * Resets to the whole picture, shows the line and arrow after 0.3 s and then accepts a stroke
 * anywhere on the stage, judged against that line.
 */
#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// One downward stroke on the line swaps the picture for the cut one; no clear effect.
class BroccoliObj : public CutIngredient {
  public:
    explicit BroccoliObj(TexList t) : CutIngredient(std::move(t)) {}

  protected:
    void drawScreen() override { body = addChild(clip(0)); }
    void start() override {
        // One unit, so the single stroke fills the bar.
        initBar(1);
        body->gotoAndStop(0);
        float lx = ox() + 98;
        later(0.3, [this, lx] {
            showLine(DIR_DOWN, lx, 515);
            showArrow(DIR_DOWN, lx + 50, 515);
            listenStage();
        });
    }
    void touchHandler(const engine::display::Touch& t) override {
        if (_done || !strokeOnLine(t, *this, line, DIR_DOWN)) return;
        ++_cutCnt;
        body->gotoAndStop(1);
        // Has to come before hideLine(), because the blade takes its place from the line.
        bladeAtLine(DIR_DOWN);
        setSoundEffect(SND_VEGETABLE);
        if (incBar()) {
            hideArrow();
            hideLine();
            finish(0.5, false);
        }
    }

  private:
    std::shared_ptr<engine::display::MovieClip> body;
};

}  // namespace game::cook::cut
