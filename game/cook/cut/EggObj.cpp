/*
 * Takes an egg through three taps and one downward stroke, which together fill a bar of four. Each
 * tap shows the next frame of the clip; the third also switches _type to the stroke and turns the
 * clip, and the stroke swaps the clip for the picture of the cut egg.
 */
#include "game/cook/cut/EggObj.h"

#include "engine/display/Tweens.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void EggObj::drawScreen() {
    body = addChild(clip(0));
    body->alignPivotCenter();
    body2 = addChild(picture(_texturesArray.size() - 1, 0, 10));
    body2->alignPivotCenter();
}

void EggObj::start() {
    initBar(4);
    // No tap clears this flag, so the stroke needs no further touch-down after the third tap.
    _cutFlag = true;
    _type = DIR_TOUCH;
    body->setVisible(true);
    body->gotoAndStop(0);
    body->setRotation(0);
    body2->setVisible(false);
    float tx = ox() + 10, ty = oy() - 120;
    later(0.3, [this, tx, ty] {
        showArrow(DIR_TOUCH, tx, ty);
        listenStage();
    });
}

void EggObj::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t) && _type == DIR_TOUCH) {
        int n = ++_cutCnt;
        if (n == 1) hideArrow();
        // Frame 0 is the untouched egg, so taps 1 to 3 show frames 1 to 3.
        body->gotoAndStop(n);
        squash();
        manager::SoundMgr::getInstance().playSound(manager::SOUND_EGG_BREAK);
        incBar();
        if (n == 3) {
            _type = DIR_DOWN;
            tweenOf(*body, 0.5).to(props::rotation(*body), -3.14159265f / 2);
            float lx = ox();
            later(0.5, [this, lx] {
                showLine(DIR_DOWN, lx, 515);
                showArrow(DIR_DOWN, lx + 40, 515);
            });
        }
    } else if (began(t)) {
        _cutFlag = true;
    } else if (_type == DIR_DOWN && _cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        _cutFlag = false;
        ++_cutCnt;
        // The clip is hidden rather than removed, so start() can show it again.
        body->setVisible(false);
        body2->setVisible(true);
        bladeAtLine(DIR_DOWN);
        setSoundEffect(SND_MEAT);
        if (incBar()) {
            hideArrow();
            hideLine();
            finish();
        }
    }
}

}  // namespace game::cook::cut
