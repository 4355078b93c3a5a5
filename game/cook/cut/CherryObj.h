/*
 * Shows a tap arrow after 0.3 s and then takes the first touch-down on the stage as the whole
 * working.
 */
#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// One tap anywhere takes the stem off.
class CherryObj : public CutIngredient {
  public:
    explicit CherryObj(TexList t) : CutIngredient(std::move(t)) {}

  protected:
    void drawScreen() override { body = addChild(clip(0)); }
    void start() override {
        initBar(1);
        // Replaces the default DIR_DOWN, so gesture() reports a tap.
        _type = DIR_TOUCH;
        body->gotoAndStop(0);
        float tx = ox() + 80, ty = oy() - 30;
        later(0.3, [this, tx, ty] {
            showArrow(DIR_TOUCH, tx, ty);
            listenStage();
        });
    }
    void touchHandler(const engine::display::Touch& t) override {
        if (!began(t) || _done) return;
        body->gotoAndStop(1);
        hideArrow();
        // Touches stop here whatever incBar() returns, so a second tap is not counted.
        stopListening();
        squash();
        setSoundEffect(SND_TOUCH);
        ++_cutCnt;
        if (incBar()) finish();
    }

  private:
    std::shared_ptr<engine::display::MovieClip> body;
};

}  // namespace game::cook::cut
