/*
 * Bends leaves off a lettuce by sideways drags, adding up the drag as an angle for the current
 * leaf. touchHandler() turns the leaf and calls cut() once the angle is large enough; cut() throws
 * the leaf, flips the direction and moves on to the next lower index.
 */
#include "game/cook/cut/LettuceObj.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

namespace {
constexpr float PI = 3.14159265f;
constexpr float PIVOT_X[6] = {0, -30, 0, -38, 0, -48};
}  // namespace

void LettuceObj::drawScreen() {
    for (size_t i = 0; i < 6; ++i) {
        vBody[i] = addChild(picture(i));
        auto& l = *vBody[i];
        // Leaves 0, 2, 4 turn about their bottom-right corner, 1, 3, 5 about the bottom-left.
        l.setPivot(i % 2 == 0 ? l.imageWidth() : 0, l.imageHeight());
        l.setPosition(PIVOT_X[i], 0);
    }
}

void LettuceObj::start() {
    initBar(6);
    for (auto& l : vBody) {
        l->setVisible(true);
        l->setRotation(0);
    }
    // Leaf 5 was added last and so lies on top. Starting it to the right pairs odd leaves with
    // right and even ones with left.
    _curBody = 5;
    _type = DIR_RIGHT;
    _ang = 0;
    _cutFlag = true;
    float ax = ox() + 100, ay = oy() - 80;
    later(0.3, [this, ax, ay] {
        showArrow(DIR_RIGHT, ax, ay);
        listenStage();
    });
}

void LettuceObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    auto& leafImg = *vBody[static_cast<size_t>(_curBody)];
    if (began(t)) {
        _ang = 0;
        _cutFlag = true;
    } else if (moved(t) && _cutFlag) {
        // Only movement in the wanted direction counts, and the fraction is dropped on each move:
        // 10 plus 2.7 gives 12, and a step under one pixel adds nothing.
        float dx = move(t).x;
        if ((_type == DIR_RIGHT && dx > 0) || (_type == DIR_LEFT && dx < 0))
            _ang = static_cast<int>(std::trunc(static_cast<float>(_ang) + dx));
        leafImg.setRotation(static_cast<float>(_ang) * PI / 180);
        if (std::abs(_ang) >= TAKE_ANGLE) {
            // Disarmed until the next touch-down, so one drag cannot take two leaves.
            _cutFlag = false;
            cut();
        }
    } else if (ended(t) && _cutFlag) {
        tweenOf(leafImg, 0.1).to(props::rotation(leafImg), 0);
    }
}

void LettuceObj::cut() {
    int n = ++_cutCnt;
    auto& leafImg = *vBody[static_cast<size_t>(_curBody)];
    double r = engine::core::Random::game().random();
    if (_type == DIR_RIGHT) {
        _type = DIR_LEFT;
        // Right throws start at x 380, 340, 300 for cuts 1, 3, 5; left ones at 80, 120, 160 for
        // cuts 2, 4, 6.
        setPhisics(leafImg.frame(), 30, 400.f - 20 * n, static_cast<float>(530 + 30 * r),
                   40 * PI / 180);
        showArrow(DIR_LEFT, ox() - 200, oy() - 80);
    } else {
        _type = DIR_RIGHT;
        showArrow(DIR_RIGHT, ox() + 100, oy() - 80);
        setPhisics(leafImg.frame(), 30, 40.f + 20 * n, static_cast<float>(530 + 30 * r),
                   -40 * PI / 180);
    }
    squash();
    setSoundEffect(SND_PICK);
    leafImg.setVisible(false);
    if (incBar()) {
        hideArrow();
        finish();
    } else {
        // Set only while leaves remain: after the sixth cut it would be -1, outside vBody.
        _curBody = 5 - n;
    }
}

}  // namespace game::cook::cut
