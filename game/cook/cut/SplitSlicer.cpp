/*
 * Splits an ingredient lengthwise and then slices it from the right. _type tells touchHandler()
 * which line counts, the lying lineB for the first stroke or the upright line afterwards, and
 * cut() switches it after the split. The bar's total covers both, so a total of 7 means one split
 * and six slices.
 */
#include "game/cook/cut/SplitSlicer.h"

namespace game::cook::cut {

void SplitSlicer::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body = mClip->addChild(picture(0));
    cLine = mClip->addChild(picture(1, _markAt.x, _markAt.y));
}

void SplitSlicer::start() {
    initBar(_total);
    _cutFlag = true;
    _type = DIR_LEFT;
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    cLine->setVisible(false);
    float x = ox();
    later(0.3, [this, x] {
        showLineB(x + 150, 525);
        showArrow(DIR_LEFT, x + 215, 490);
        listenStage();
    });
}

void SplitSlicer::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        _cutFlag = true;
    } else if (_cutFlag && moved(t)) {
        bool hit = _type == DIR_LEFT ? strokeOnLine(t, *this, lineB, DIR_LEFT)
                                     : strokeOnLine(t, *this, line, DIR_DOWN);
        if (hit) {
            _cutFlag = false;
            cut();
        }
    }
}

void SplitSlicer::cut() {
    int n = ++_cutCnt;
    if (n == 1) {
        hideArrow();
        cLine->setVisible(true);
        // The blade takes its place from lineB, so this must come before hideLineB().
        if (lineB) showCutAni(DIR_LEFT, lineB->x(), lineB->y(), this);
        setSoundEffect(SND_VEGETABLE);
        hideLineB();
        _type = DIR_DOWN;
        float x = ox();
        later(0.5, [this, x] {
            showLine(DIR_DOWN, x + 240, 515);
            showArrow(DIR_DOWN, x + 270, 515);
        });
    } else if (line) {
        if (n == 2) hideArrow();
        bladeAtLine(DIR_DOWN);
        setSoundEffect(SND_VEGETABLE);
        // Puts the window's right edge on the line, before the line walks on: a line at ox() + 240
        // gives x = -240 and an edge at 240, and the next slice has its edge at 195.
        mClip->setClipRect(engine::Rect{line->x() - 480 - ox(), 0, 480, 400});
        line->setX(line->x() - 45);
        // The pieces land further left with each slice: the first slice has n = 2 and drops them
        // at 360, the next at 320.
        for (int i = 0; i < 4; ++i) setPhisics(tex(2), 15, 440.f - 40 * n, 515);
    }
    if (incBar()) {
        mClip->setClipRect(engine::Rect{-1000, 0, 480, 400});
        hideLine();
        finish();
    }
}

}  // namespace game::cook::cut
