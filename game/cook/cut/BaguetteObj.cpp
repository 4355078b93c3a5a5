/*
 * Runs the sawing of the baguette. start() resets the counters, slides the knife in and only then
 * listens on it; touchHandler() turns vertical finger movement into knife movement and counts it,
 * and cut() takes one slice each time the count is full. The uncut loaf is a single picture inside
 * a clip window, and slicing only slides that window to the left. Four slices fill the bar and end
 * the working.
 */
#include "game/cook/cut/BaguetteObj.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Tweens.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void BaguetteObj::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    body = mClip->addChild(picture(0));
    knife = std::make_shared<engine::display::Image>(tex(2));
    knife->setPivot(0, 90);
    addChild(knife);
}

void BaguetteObj::start() {
    setTouchable(true);
    initBar(4);
    _chopCnt = 0;
    _cutFlag = true;
    mClip->setClipRect(engine::Rect{0, 0, 480, 400});
    knife->setAlpha(1);
    knife->setPosition(500, 30);
    // The slide ends at 0.7 s, before the touches start at 0.8 s, and its target of 200 matches
    // the rest place given to handOn().
    later(0.5, [this] { tweenOf(*knife, 0.2).to(props::x(*knife), 200); });
    float lx = ox() + 200;
    later(0.8, [this, lx] {
        showLine(DIR_DOWN, lx, 515);
        showArrow(DIR_SHAKE, 60, 520, 90);
        // The saw starts on the knife.
        handOn(*knife, {200, 30});
        listenOn(*knife);
    });
}

void BaguetteObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        hideHand();
        if (_cutCnt == 0 && _chopCnt == 0) hideArrow();
    } else if (ended(t)) {
        _cutFlag = true;
    } else if (moved(t) && _cutFlag) {
        float dy = move(t).y;
        knife->setY(std::clamp(knife->y() + dy, -90.f, 140.f));
        if (std::fabs(dy) > 1) {
            ++_chopCnt;
            // Sounds on counts 1, 16, 31 and 46 of a slice.
            if (_chopCnt % 15 == 1) setSoundEffect(SND_PEEL);
            if (_chopCnt > SAW_MOVES) {
                _chopCnt = 0;
                // Blocks further moves until an Ended touch sets the flag again, so one long
                // stroke cannot run into the next slice.
                _cutFlag = false;
                cut();
            }
        }
    }
}

void BaguetteObj::cut() {
    if (!line) return;
    int n = ++_cutCnt;
    setSoundEffect(SND_MEAT);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_MAT_PUTDOWN);
    auto r = *mClip->clipRect();
    // Puts the right edge of the 480 wide window on the cut line: with the line at ox() + 200, x
    // is -280 and the edge is at 200; the next slice gives 140.
    r.x = line->x() - 480 - ox();
    mClip->setClipRect(r);
    line->setX(line->x() - 60);
    knife->setY(30);
    tweenOf(*knife, 0.2).to(props::x(*knife), knife->x() - 60);
    setPhisics(tex(1), 30, 400.f - 50 * n, 510);
    if (incBar()) {
        hideLine();
        finish();
        tweenOf(*knife, 0.5).to(props::alpha(*knife), 0);
        // The window now ends at -520, which leaves nothing of the loaf in view.
        r.x = -1000;
        mClip->setClipRect(r);
    }
}

void BaguetteObj::addGuides(CutGuides& g) const {
    CutIngredient::addGuides(g);
    if (_done || !listening()) return;
    // The double arrow says "up and down", but the saw takes only touches on the knife.
    auto p = localToGlobal({knife->x() + 20, knife->y()});
    g.hint = "saw " + std::to_string(static_cast<int>(p.x)) + " " +
             std::to_string(static_cast<int>(p.y));
}

}  // namespace game::cook::cut
