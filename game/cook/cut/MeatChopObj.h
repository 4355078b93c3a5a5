#pragma once

#include "game/cook/cut/Dicer.h"

namespace game::cook::cut {

// The reference dicer: five lengthwise cuts, a quarter turn, five cross cuts of five cubes.
class MeatChopObj : public Dicer {
  public:
    explicit MeatChopObj(TexList t)
        : Dicer(std::move(t), {10, 0, 50, 80, 25, 50, 80, 30, SND_MEAT, 5, 2, 15,
                               [](int n) { return 350.f - 30 * (n - 5); }, true, 10}) {}

  protected:
    void drawBody() override {
        body = bodySp->addChild(picture(0));
        cLine = bodySp->addChild(clip(1, 22, 1));
    }
    engine::Point pivotOf() const override {
        return {body->imageWidth() / 2, body->imageHeight() / 2};
    }

  private:
    std::shared_ptr<engine::display::Image> body;
};

}  // namespace game::cook::cut
