/*
 * Runs the onion through two stages on one eight-step bar: taps that advance the skin clip, then
 * strokes along a line. touchHandler() picks the gesture by _type, and cut() handles both stages,
 * switching _type when the skin reaches its last frame. Slices vanish because the clip window of
 * mClip moves left over the turned body.
 */
#include "game/cook/cut/OnionObj.h"

#include <cmath>

#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void OnionObj::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    bodySp = mClip->addChild(std::make_shared<engine::display::Sprite>());
    body = bodySp->addChild(picture(0));
    skin = bodySp->addChild(clip(1, 0, 48));
    auto b = bodySp->getBounds(bodySp.get());
    // The pivot height also sets the corner of the clip window, so the two must change together.
    _p = std::floor(0.65f * (b.y + b.height));
    bodySp->setPivot(std::floor(body->imageWidth() / 2), _p);
    mClip->setClipRect(engine::Rect{-_p, -_p, 480, 400});
}

void OnionObj::start() {
    initBar(8);
    _cutFlag = true;
    _type = DIR_TOUCH;
    mClip->setClipRect(engine::Rect{-_p, -_p, 480, 400});
    bodySp->setRotation(0);
    skin->gotoAndStop(0);
    float tx = ox() + 10, ty = oy() - 140;
    later(0.3, [this, tx, ty] {
        showArrow(DIR_TOUCH, tx, ty);
        listenStage();
    });
}

void OnionObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t) && _type == DIR_TOUCH) {
        // A tap clears the flag too, so the finger of the last peeling tap must be lifted before
        // it can slice.
        _cutFlag = false;
        cut();
    } else if (ended(t)) {
        _cutFlag = true;
    } else if (_type == DIR_DOWN && _cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        _cutFlag = false;
        cut();
    }
}

void OnionObj::cut() {
    int n = ++_cutCnt;
    // Cut 1 ends the tap arrow and cut 5, the first slice, ends the stroke arrow.
    if (n == 1 || n == 5) hideArrow();
    if (n <= 4) {
        squash();
        setSoundEffect(SND_TOUCH);
        skin->gotoAndStop(skin->currentFrame() + 1);
        if (skin->currentFrame() >= skin->numFrames() - 1) {
            _type = DIR_DOWN;
            tweenOf(*bodySp, 0.5).to(props::rotation(*bodySp), -3.14159265f / 2);
            float x = ox();
            later(0.5, [this, x] {
                showLine(DIR_DOWN, x + 35, 515);
                showArrow(DIR_DOWN, x + 75, 515);
            });
        }
    } else if (line) {
        bladeAtLine(DIR_DOWN);
        setSoundEffect(SND_VEGETABLE);
        auto r = *mClip->clipRect();
        // The window is 480 wide, so its right edge lands on the line: with the line at ox() + 35,
        // r.x is -445 and the edge is 35. This must come before the line moves on.
        r.x = line->x() - 480 - ox();
        mClip->setClipRect(r);
        line->setX(line->x() - 35);
        setPhisics(tex(2), 35, 420.f - 20 * n, 510);
    }
    if (incBar()) {
        auto r = *mClip->clipRect();
        // The window now spans -1000 to -520, which hides what is left of the onion.
        r.x = -1000;
        mClip->setClipRect(r);
        hideLine();
        finish();
    }
}

}  // namespace game::cook::cut
