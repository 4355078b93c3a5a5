/*
 * Dices a food in up to three stages on one bar: optional taps, lengthwise cuts that step the mark
 * clip, and, after a quarter turn, cross cuts that narrow a window over the body. touchHandler()
 * decides whether a touch counts, and cut() picks the stage from the running count and _crossing.
 * drawBody() has to supply cLine, because start() rewinds it.
 */
#include "game/cook/cut/Dicer.h"

#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void Dicer::drawScreen() {
    mClip = addChild(std::make_shared<engine::display::Sprite>());
    mClip->setTouchable(false);
    bodySp = mClip->addChild(std::make_shared<engine::display::Sprite>());
    drawBody();
    // Asked after drawBody(), so an override can measure the pictures just added.
    auto pv = pivotOf();
    bodySp->setPivot(pv.x, pv.y);
    _p = pv.y;
    // The window belongs to mClip, not to bodySp, so it stays upright while the body turns.
    mClip->setClipRect(engine::Rect{-_p - _spec.windowLeftExtra, -_p, 480, 400});
}

void Dicer::start() {
    initBar(_spec.total);
    _cutFlag = _spec.armAtShow;
    _type = _spec.taps > 0 ? DIR_TOUCH : DIR_DOWN;
    _lengthwise = 0;
    _crossing = false;
    mClip->setClipRect(engine::Rect{-_p - _spec.windowLeftExtra, -_p, 480, 400});
    bodySp->setRotation(0);
    cLine->gotoAndStop(0);
    cLine->setVisible(false);
    resetBody();
    later(0.3, [this] {
        if (_spec.taps > 0)
            showArrow(DIR_TOUCH, ox() + (_spec.taps == 1 ? 5 : 10),
                      oy() - (_spec.taps == 1 ? 175 : 140));
        else
            arm(_spec.lenLineDx, _spec.lenArrowDx);
        listenStage();
    });
}

void Dicer::arm(float lineDx, float arrowDx) {
    showLine(DIR_DOWN, ox() + lineDx, 515);
    showArrow(DIR_DOWN, ox() + arrowDx, 515);
}

void Dicer::touchHandler(const engine::display::Touch& t) {
    if (_done) return;
    if (began(t)) {
        if (_type == DIR_TOUCH) {
            // A tap disarms the stroke, so the finger of the last tap needs a new touch-down
            // before it can cut.
            _cutFlag = false;
            cut();
        } else {
            _cutFlag = true;
        }
    } else if (_type == DIR_DOWN && _cutFlag && strokeOnLine(t, *this, line, DIR_DOWN)) {
        _cutFlag = false;
        cut();
    }
}

void Dicer::cut() {
    int n = ++_cutCnt;
    if (n <= _spec.taps) {
        if (n == 1) hideArrow();
        squash();
        setSoundEffect(SND_TOUCH);
        onTap(n);
        if (n == _spec.taps) {
            _type = DIR_DOWN;
            later(0.5, [this] { arm(_spec.lenLineDx, _spec.lenArrowDx); });
        }
    } else if (!_crossing && line) {
        if (_lengthwise == 0) hideArrow();
        cLine->setVisible(true);
        cLine->gotoAndStop(_lengthwise++);
        bladeAtLine(DIR_DOWN);
        setSoundEffect(_spec.sound);
        line->setX(line->x() - _spec.lenStep);
        // With three mark frames, the third cut shows frame 2, the last one, and starts the turn.
        if (cLine->currentFrame() >= cLine->numFrames() - 1) {
            _crossing = true;
            hideLine();
            tweenOf(*bodySp, 0.5).to(props::rotation(*bodySp), -3.14159265f / 2);
            later(0.5, [this] {
                arm(_spec.crossLineDx, _spec.crossArrowDx);
                _firstCross = true;
            });
        }
    } else if (line) {
        if (_firstCross) hideArrow();
        _firstCross = false;
        bladeAtLine(DIR_DOWN);
        setSoundEffect(_spec.sound);
        auto r = *mClip->clipRect();
        // The window is 480 wide, so its right edge lands at line->x() - ox(). This has to happen
        // before the line steps on.
        r.x = line->x() - ox() - 480;
        mClip->setClipRect(r);
        line->setX(line->x() - _spec.crossStep);
        for (int i = 0; i < _spec.cubes; ++i)
            setPhisics(tex(static_cast<size_t>(_spec.cubeTex)), _spec.cubeRadius, _spec.cubeX(n),
                       510);
    }
    if (incBar()) {
        auto r = *mClip->clipRect();
        // The window now spans -1000 to -520, which takes the rest of the body out of view.
        r.x = -1000;
        mClip->setClipRect(r);
        hideLine();
        finish();
    }
}

}  // namespace game::cook::cut
