/*
 * Cuts a pineapple in seven strokes: one to the right that parts the halves, then three downward
 * slices for each half. touchHandler() passes a stroke that hits the line to cut(), which picks
 * its step by the running count _cutCnt. Sliced-off parts are hidden by sliding mClip's clip
 * window to the left, while delayed steps swap the halves and bring the line back.
 */
#include "game/cook/cut/PineappleChopObj.h"

#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void PineappleChopObj::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body0 = mClip->addChild(picture(0));
    body1 = mClip->addChild(picture(1, 0, 65));
}

void PineappleChopObj::start() {
    initBar(7);
    _idx = 0;
    _cutFlag = true;
    _type = DIR_RIGHT;
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body0->setAlpha(1);
    body1->setAlpha(1);
    body0->setY(0);
    body1->setY(65);
    later(0.3, [this] {
        showLine(DIR_RIGHT, 240, 515);
        showArrow(DIR_RIGHT, 240, 420);
        listenStage();
    });
}

void PineappleChopObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        _cutFlag = true;
    } else if (_cutFlag && strokeOnLine(t, *this, line, _type)) {
        // One touch gives at most one cut, since the flag stays down until the next touch-down.
        _cutFlag = false;
        cut();
    }
}

void PineappleChopObj::cut() {
    if (!line) return;
    int n = ++_cutCnt;
    ++_idx;
    if (n == 1) {
        bladeAtLine(DIR_RIGHT);
        line->setX(-1000);
        hideArrow();
        tweenOf(*body0, 0.1).to(props::y(*body0), -MOVEMENT);
        tweenOf(*body1, 0.1).to(props::y(*body1), 65 + MOVEMENT);
        // The 0.1 s parting tweens are over by now, so these can move the same halves again: the
        // top one settles, the bottom one fades out until stroke 4.
        later(0.3, [this] {
            tweenOf(*body0, 0.1).to(props::y(*body0), 30);
            tweenOf(*body1, 0.1).to(props::alpha(*body1), 0);
        });
        later(0.4, [this] {
            showLine(DIR_DOWN, 270, 515);
            _type = DIR_DOWN;
        });
    } else {
        bladeAtLine(DIR_DOWN);
        if (n == 4) {
            // The top half is done: the bottom half comes back, the board is cleared.
            line->setX(-1000);
            _idx = 0;
            body0->setAlpha(0);
            later(0.3, [this] {
                body1->setY(70);
                tweenOf(*body1, 0.1).to(props::alpha(*body1), 1).to(props::y(*body1), 40);
                mClip->setClipRect(engine::Rect{0, 0, 480, 400});
            });
            later(0.4, [this] {
                destroyPhisics();
                showLine(DIR_DOWN, 270, 515);
            });
        }
        // The window is 480 wide, so its right edge lands on the line: a line at ox() + 270 gives
        // x = -210 and an edge at 270. On stroke 4 the line is already at -1000, which hides
        // everything until the 0.3 s step above restores the window.
        mClip->setClipRect(engine::Rect{line->x() - 480 - ox(), 0, 480, 400});
        line->setX(line->x() - 44);
        setPhisics(tex(2), 22, 305.f - 20 * _idx, 510);
    }
    setSoundEffect(SND_FRUITS);
    if (incBar()) {
        hideLine();
        mClip->setClipRect(engine::Rect{-1000, 0, 480, 400});
        finish();
    }
}

}  // namespace game::cook::cut
