/*
 * Runs the tap and the stroke as a small state machine: _type holds the gesture being awaited, and
 * _cutFlag tells whether the stroke has had its own touch-down. start resets both, and each action
 * adds one unit to a bar of 2, so the stroke is what leads to finish.
 */
#include "game/cook/cut/TapThenCut.h"

namespace game::cook::cut {

void TapThenCut::start() {
    initBar(2);
    _cutFlag = false;
    _type = DIR_TOUCH;
    resetPictures();
    // With oy() at 400, a relative tapY of -45 gives 355, while an absolute 430 stays 430.
    float tx = ox() + _places.tapX, ty = _places.tapYAbsolute ? _places.tapY : oy() + _places.tapY;
    later(0.3, [this, tx, ty] {
        showArrow(DIR_TOUCH, tx, ty);
        listenStage();
    });
}

void TapThenCut::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        if (_type != DIR_TOUCH) {
            _cutFlag = true;
            return;
        }
        hideArrow();
        setSoundEffect(SND_TOUCH);
        squash();
        onTap();
        ++_cutCnt;
        incBar();
        _type = DIR_DOWN;
        showLine(DIR_DOWN, ox() + _places.lineX, 515);
        showArrow(DIR_DOWN, ox() + _places.arrowX, 515);
    } else if (_type == DIR_DOWN && _cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        _cutFlag = false;
        ++_cutCnt;
        hideArrow();
        onCut();
        setSoundEffect(_places.sound);
        bladeAtLine(DIR_DOWN);
        hideLine();
        if (incBar()) finish();
    }
}

}  // namespace game::cook::cut
