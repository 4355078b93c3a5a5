/*
 * Splits a shrimp with a single stroke to the left. start() joins the two halves and, after 0.3 s,
 * shows the line and arrow and begins to listen; touchHandler() waits for a stroke along the line,
 * slides the halves apart and finishes, as the bar has just one unit.
 */
#pragma once

#include "engine/display/Tweens.h"
#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The sushi shrimp: one stroke to the left along the lying line splits it.
class ShrimpHObj : public CutIngredient {
  public:
    explicit ShrimpHObj(TexList t) : CutIngredient(std::move(t)) {}

  protected:
    void drawScreen() override {
        bodyB = addChild(picture(0));
        bodyT = addChild(picture(1, -47, -18));
    }
    void start() override {
        initBar(1);
        _cutFlag = true;
        // The cut leaves the halves apart, so a new start has to put them back together.
        bodyB->setPosition(0, 0);
        bodyT->setPosition(-47, -18);
        float lx = ox() + 75, ly = oy() + 30, ax = ox() + 60;
        later(0.3, [this, lx, ly, ax] {
            showLine(DIR_LEFT, lx, ly);
            showArrow(DIR_LEFT, ax, 455);
            listenStage();
        });
    }
    void touchHandler(const engine::display::Touch& t) override {
        namespace props = engine::display::props;
        if (_done) return;
        if (began(t)) {
            _cutFlag = true;
        } else if (_cutFlag && strokeOnLine(t, *this, line, DIR_LEFT)) {
            _cutFlag = false;
            ++_cutCnt;
            hideArrow();
            bladeAtLine(DIR_LEFT);
            setSoundEffect(SND_MEAT);
            // The halves part along a diagonal: the bottom one goes from (0, 0) to (26, 10), the
            // top one from (-47, -18) to (-67, -28).
            tweenOf(*bodyB, 0.2).to(props::x(*bodyB), 26).to(props::y(*bodyB), 10);
            tweenOf(*bodyT, 0.2).to(props::x(*bodyT), -47 - 20).to(props::y(*bodyT), -18 - 10);
            if (incBar()) {
                hideLine();
                finish();
            }
        }
    }

  private:
    std::shared_ptr<engine::display::Image> bodyB, bodyT;
};

}  // namespace game::cook::cut
