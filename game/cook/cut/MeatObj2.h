#pragma once

#include "game/cook/cut/CutIngredient.h"
#include "game/cook/cut/MeatAni.h"

namespace game::cook::cut {

// The meat tenderized by taps through its animation; one unit of the bar, filled at its end.
class MeatObj2 : public CutIngredient {
  public:
    MeatObj2() : CutIngredient({}) {}
    MeatAni* ani() const { return body.get(); }
    void destroy() override {
        if (body) body->destroy();
        CutIngredient::destroy();
    }
    // The meat takes its taps through its animation, between two movements.
    bool listening() const override {
        return CutIngredient::listening() || (body && body->tapsAllowed());
    }
    void addGuides(CutGuides& g) const override {
        CutIngredient::addGuides(g);
        // The tap must land on the meat's pictures, which the hand above does not cover.
        if (body && body->tapsAllowed()) {
            auto r = body->getBounds(nullptr);
            g.hint = "tap " + std::to_string(static_cast<int>(r.x + r.width / 2)) + " " +
                     std::to_string(static_cast<int>(r.y + r.height / 2));
        }
    }

  protected:
    void drawScreen() override {
        body = addChild(std::make_shared<MeatAni>([this] { cut(); }));
        body->setScale(0.9f);
        // The steak is centred on its armature: at the meat's origin it would hang over the
        // board's left edge, the more as each blow flattens it wider.
        body->setX(MEAT_DX);
    }
    void start() override {
        initBar(1);
        body->init();
    }

  private:
    static constexpr float MEAT_DX = 45;
    void cut() {
        if (incBar()) finish();
    }
    std::shared_ptr<MeatAni> body;
};

}  // namespace game::cook::cut
