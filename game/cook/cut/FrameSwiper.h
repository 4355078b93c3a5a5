#pragma once

#include <memory>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Free swipes to the right anywhere on the screen, each showing the next frame. Armed at show,
// so a finger already down may make the first swipe; every later one needs a touch-down.
class FrameSwiper : public CutIngredient {
  public:
    struct Spec {
        int total;
        float arrowDx, arrowDy;
        bool centred;
        bool pieces;  // one berry thrown per swipe
    };
    FrameSwiper(TexList t, Spec spec) : CutIngredient(std::move(t)), _spec(spec) {}
    int frame() const { return body ? body->currentFrame() : 0; }

  protected:
    void drawScreen() override {
        body = addChild(clip(0));
        if (_spec.centred) body->alignPivotCenter();
    }
    void start() override {
        initBar(_spec.total);
        _cutFlag = true;
        body->gotoAndStop(0);
        float ax = ox() + _spec.arrowDx, ay = oy() + _spec.arrowDy;
        later(0.3, [this, ax, ay] {
            showArrow(DIR_RIGHT, ax, ay);
            listenStage();
        });
    }
    void touchHandler(const engine::display::Touch& t) override {
        if (_done) return;
        if (began(t)) {
            _cutFlag = true;
        } else if (moved(t) && _cutFlag && moveAlong(move(t), DIR_RIGHT)) {
            _cutFlag = false;
            hideArrow();
            int n = ++_cutCnt;
            body->gotoAndStop(body->currentFrame() + 1);
            squash();
            setSoundEffect(SND_TOUCH);
            if (_spec.pieces) setPhisics(tex(1), 20, 320.f - 10 * n, 540);
            if (incBar()) finish();
        }
    }

    Spec _spec;
    std::shared_ptr<engine::display::MovieClip> body;
};

}  // namespace game::cook::cut
