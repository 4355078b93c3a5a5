/*
 * Cuts a lemon in two stages that share one bar of twelve. nextStep() opens each stage with a
 * fresh line and arrow, and cut() reads _step to either reveal a slice or move the clipping window
 * left and throw a piece.
 */
#include "game/cook/cut/LemonChopObj.h"

namespace game::cook::cut {

void LemonChopObj::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body = mClip->addChild(clip(0));
    // The slices stand 40 apart from right to left: 160, 120, 80, 40, 0.
    for (size_t i = 0; i < 5; ++i) vPBody[i] = mClip->addChild(picture(1, 160.f - 40 * i, 0));
}

void LemonChopObj::start() {
    initBar(12);
    _step = 0;
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body->gotoAndStop(0);
    for (auto& p : vPBody) p->setVisible(false);
    later(0.3, [this] { nextStep(); });
}

void LemonChopObj::nextStep() {
    // The count restarts with each stage, so n runs 1 to 5 as the slice index plus one, then 1 to
    // 7 for the pieces.
    _cutCnt = 0;
    _type = DIR_DOWN;
    float x = ox();
    showLine(DIR_DOWN, x + (_step == 0 ? 130 : 240), 515);
    showArrow(DIR_DOWN, x + (_step == 0 ? 180 : 290), 515);
    listenStage();
}

void LemonChopObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        _cutFlag = true;
    } else if (_cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        _cutFlag = false;
        cut();
    }
}

void LemonChopObj::cut() {
    if (!line) return;
    hideArrow();
    int n = ++_cutCnt;
    setSoundEffect(SND_FRUITS);
    bladeAtLine(DIR_DOWN);
    if (_step == 0) {
        body->gotoAndStop(body->currentFrame() + 1);
        vPBody[static_cast<size_t>(n - 1)]->setVisible(true);
        line->setX(line->x() - 30);
        if (n == 5) {
            hideLine();
            _step = 1;
            later(0.5, [this] { nextStep(); });
        }
    } else {
        // The right edge of the 480-wide window lands on the line, before the line moves 35
        // further left.
        mClip->setClipRect(engine::Rect{line->x() - ox() - 480, 0, 480, 400});
        line->setX(line->x() - 35);
        setPhisics(tex(2), 21, 390.f - 35 * n, 510);
        if (n == 7) hideLine();
    }
    if (incBar()) {
        mClip->setClipRect(engine::Rect{-1000, 0, 480, 400});
        finish();
    }
}

}  // namespace game::cook::cut
