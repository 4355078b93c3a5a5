/*
 * Plays the pod as one clip whose frame follows the number of actions done. start() waits 0.3
 * seconds before showing the line and listening; the stroke then opens the pod and switches _type
 * to DIR_TOUCH, after which each new touch pops a pea.
 */
#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The pea pod: one cut opens it, then six taps pop the peas out onto the board.
class PeaObj : public CutIngredient {
  public:
    explicit PeaObj(TexList t) : CutIngredient(std::move(t)) {}

  protected:
    void drawScreen() override {
        body = addChild(clip(0));
        body->alignPivotCenter();
    }
    void start() override {
        // Seven units are the one cut and the six taps.
        initBar(7);
        _cutFlag = true;
        _type = DIR_DOWN;
        body->gotoAndStop(0);
        float lx = ox() + 10;
        later(0.3, [this, lx] {
            showLine(DIR_DOWN, lx, 515);
            showArrow(DIR_DOWN, lx + 30, 515);
            listenStage();
        });
    }
    void touchHandler(const engine::display::Touch& t) override {
        if (_done) return;
        if (began(t) && _type == DIR_TOUCH) {
            int n = ++_cutCnt;
            // The cut has already counted as 1, so the first tap is n = 2 and the taps show frames
            // 2 to 7.
            if (n == 2) hideArrow();
            body->gotoAndStop(n);
            squash();
            setSoundEffect(SND_TOUCH);
            // The peas use the last texture of the list and start at x = 310 for n = 2, down to
            // 260 for n = 7.
            setPhisics(tex(_texturesArray.size() - 1), 12, 330.f - 10 * n, 560);
            if (incBar()) finish();
        } else if (began(t)) {
            _cutFlag = true;
        } else if (_type == DIR_DOWN && _cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
            _cutFlag = false;
            ++_cutCnt;
            bladeAtLine(DIR_DOWN);
            setSoundEffect(SND_VEGETABLE);
            body->gotoAndStop(1);
            hideLine();
            hideArrow();
            // A pop needs a touch that begins, so the rest of the opening stroke pops nothing.
            _type = DIR_TOUCH;
            showArrow(DIR_TOUCH, ox() + 10, oy() - 140);
            incBar();
        }
    }

  private:
    std::shared_ptr<engine::display::MovieClip> body;
};

}  // namespace game::cook::cut
