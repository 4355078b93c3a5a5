/*
 * Supplies the onion's pictures, pivot and skin steps to the dicing done by Dicer. The skin is a
 * clip over the body and the cut marks, and a tap moves it on by one frame.
 */
#pragma once

#include <cmath>

#include "game/cook/cut/Dicer.h"

namespace game::cook::cut {

// Four taps take the skin off, then the dicing: five lengthwise, four cross cuts.
class OnionChopObj : public Dicer {
  public:
    explicit OnionChopObj(TexList t)
        : Dicer(std::move(t), {13, 4, 50, 90, 25, 35, 75, 35, SND_VEGETABLE, 1, 3, 20,
                               [](int n) { return 315.f - 30 * (n - 10); }, false, 0}) {}

  protected:
    void drawBody() override {
        body = bodySp->addChild(picture(0));
        cLine = bodySp->addChild(clip(1, 15, 90));
        skin = bodySp->addChild(clip(2, 0, 48));
    }
    engine::Point pivotOf() const override {
        // This needs the pictures of drawBody(), since it reads the body's width and the group's
        // bounds.
        auto b = bodySp->getBounds(bodySp.get());
        return {std::floor(body->imageWidth() / 2), std::floor(0.65f * (b.y + b.height))};
    }
    void resetBody() override { skin->gotoAndStop(0); }
    void onTap(int n) override {
        (void)n;
        skin->gotoAndStop(skin->currentFrame() + 1);
    }

  private:
    std::shared_ptr<engine::display::Image> body;
    std::shared_ptr<engine::display::MovieClip> skin;
};

}  // namespace game::cook::cut
