/*
 * Takes the paprika through two stages, each with its own bar of four. In the first, strokes along
 * the line call cut(), which uncovers strip pictures; after a pause chopFood() resets the count
 * and the bar and brings in the knife, and from then on taps call chop(). _type decides which
 * gesture counts and is -1 in between.
 */
#include "game/cook/cut/PaprikaChopObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/ProgressObj.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void PaprikaChopObj::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body = mClip->addChild(clip(0));
    // The strips lie at x = 160, 122, 84 and 46, from right to left, in the order in which cut()
    // shows them.
    for (size_t i = 0; i < 4; ++i) vPBody[i] = mClip->addChild(picture(1, 160.f - 38 * i, 20));
    knife = addChild(picture(3));
    knife->setPivot(0, 90);
}

void PaprikaChopObj::start() {
    // This 4 goes with the size of vPBody: cut n shows strip n - 1, so a longer bar would index
    // past the array.
    initBar(4);
    _cutFlag = false;
    _type = DIR_DOWN;
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    knife->setVisible(false);
    body->gotoAndStop(0);
    for (auto& p : vPBody) p->setVisible(false);
    float x = ox();
    later(0.3, [this, x] {
        showLine(DIR_DOWN, x + 150, 515);
        showArrow(DIR_DOWN);
        listenStage();
    });
}

void PaprikaChopObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        if (_type == DIR_TOUCH)
            chop();
        else
            _cutFlag = true;
    } else if (_type == DIR_DOWN && _cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        // Clearing the flag allows one cut per touch; the next needs a new touch to begin.
        _cutFlag = false;
        cut();
    }
}

void PaprikaChopObj::cut() {
    if (!line) return;
    int n = ++_cutCnt;
    if (n == 1) hideArrow();
    body->gotoAndStop(body->currentFrame() + 1);
    vPBody[static_cast<size_t>(n - 1)]->setVisible(true);
    bladeAtLine(DIR_DOWN);
    setSoundEffect(SND_VEGETABLE);
    line->setX(line->x() - 39);
    if (incBar()) {
        if (auto* b = bar()) b->clearEff();
        hideLine();
        _type = -1;  // nothing counts until the knife is there
        later(0.5, [this] { chopFood(); });
    }
}

void PaprikaChopObj::chopFood() {
    initBar(4);
    _type = DIR_TOUCH;
    // chop() works out its positions from the count, so it has to start again at 1.
    _cutCnt = 0;
    showArrow(DIR_TOUCH, 240, 400);
    knife->setVisible(true);
    knife->setAlpha(1);
    knife->setPosition(500, 30);
    tweenOf(*knife, 0.2).to(props::x(*knife), 200);
}

void PaprikaChopObj::chop() {
    int n = ++_cutCnt;
    if (n == 1) hideArrow();
    // The four taps chop at x = 200, 160, 120 and 80.
    float cx = 200.f - 40 * (n - 1);
    // A slide still running would go on writing x and pull the knife away from the place set here.
    engine::core::Juggler::main().removeTweens(knife.get());
    knife->setPosition(cx, 45);
    later(0.2, [this] { tweenOf(*knife, 0.1).to(props::y(*knife), 30); });
    // The knife rises first, then moves to the next tap's place: after tap 1 it goes to 160, which
    // is cx for n = 2.
    later(0.3, [this, n] { tweenOf(*knife, 0.2).to(props::x(*knife), 200.f - 40 * n); });
    // The window's right edge is cx, so the strips right of the knife disappear.
    mClip->setClipRect(engine::Rect{cx - 480, 0, 480, 400});
    setSoundEffect(SND_CHOP);
    for (float y : {480.f, 510.f, 540.f}) setPhisics(tex(2), 25, 360.f - 25 * n, y);
    if (incBar()) {
        mClip->setClipRect(engine::Rect{-1000, 0, 480, 400});
        finish();
        tweenOf(*knife, 0.5).to(props::alpha(*knife), 0);
    }
}

}  // namespace game::cook::cut
