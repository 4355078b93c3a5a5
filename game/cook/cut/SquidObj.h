/*
 * Slices six rings off a squid, one for each downward stroke. vBody holds the rings from right to
 * left and the body last, so the stroke count gives both the ring to hide and the texture to
 * throw, while the line walks left by the same count.
 */
#pragma once

#include <array>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Six rings beside the body; each slice takes the next ring away and throws its picture.
class SquidObj : public CutIngredient {
  public:
    explicit SquidObj(TexList t) : CutIngredient(std::move(t)) {}
    // Valid for i from 0 to 6, where 6 is the body; the index is not checked, and the pointer is
    // null until drawScreen() has run.
    const engine::display::Image* ring(int i) const { return vBody[static_cast<size_t>(i)].get(); }

  protected:
    void drawScreen() override {
        static const float P[7][2] = {{186, 68}, {164, 80}, {140, 74}, {116, 68},
                                      {90, 60},  {60, 50},  {0, 0}};
        for (size_t i = 0; i < 7; ++i) vBody[i] = addChild(picture(i, P[i][0], P[i][1]));
    }
    void start() override {
        // Six units for seven pictures: the sixth slice hides index 5 and fills the bar, so the
        // body at index 6 stays in view.
        initBar(6);
        _cutFlag = true;
        for (auto& b : vBody) b->setVisible(true);
        later(0.3, [this] {
            showLine(DIR_DOWN, 292, 515);
            showArrow(DIR_DOWN);
            listenStage();
        });
    }
    void touchHandler(const engine::display::Touch& t) override {
        if (_done) return;
        if (began(t)) {
            _cutFlag = true;
        } else if (_cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
            _cutFlag = false;
            int n = ++_cutCnt;
            if (n == 1) hideArrow();
            bladeAtLine(DIR_DOWN);
            setSoundEffect(SND_MEAT);
            // The line starts at 292 and moves 22 a slice, so the sixth stroke is made at 182.
            line->setX(line->x() - 22);
            vBody[static_cast<size_t>(n - 1)]->setVisible(false);
            setPhisics(tex(static_cast<size_t>(n - 1)), 22, 360.f - 20 * n, 520);
            if (incBar()) {
                hideLine();
                finish();
            }
        }
    }

  private:
    std::array<std::shared_ptr<engine::display::Image>, 7> vBody;
};

}  // namespace game::cook::cut
