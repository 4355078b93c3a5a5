/*
 * Gives the Dicer its numbers, pictures and pivot for a mango whose single tap switches the body
 * clip to its peeled frame.
 */
#pragma once

#include <cmath>

#include "game/cook/cut/Dicer.h"

namespace game::cook::cut {

// One tap peels the mango, then three lengthwise and four cross cuts of four cubes.
class MangoChopObj : public Dicer {
  public:
    // The total of 8 is 1 tap, 3 lengthwise and 4 cross cuts. The cube function gets the overall
    // count, so the cross cuts pass 5 to 8 and throw from 320, 290, 260 and 230.
    explicit MangoChopObj(TexList t)
        : Dicer(std::move(t), {8, 1, 33, 73, 40, 35, 75, 40, SND_FRUITS, 4, 2, 20,
                               [](int n) { return 470.f - 30 * n; }, false, 0}) {}

  protected:
    void drawBody() override {
        body = bodySp->addChild(clip(0));
        cLine = bodySp->addChild(clip(1, 27, 48));
    }
    engine::Point pivotOf() const override {
        auto b = bodySp->getBounds(bodySp.get());
        return {std::floor(b.width / 2), std::floor(0.65f * b.height)};
    }
    void resetBody() override { body->gotoAndStop(0); }
    void onTap(int n) override {
        (void)n;
        body->gotoAndStop(1);
    }

  private:
    std::shared_ptr<engine::display::MovieClip> body;
};

}  // namespace game::cook::cut
