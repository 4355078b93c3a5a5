/*
 * Plays two taps, with _step telling nextStep and touchHandler which one is due. nextStep brings
 * in the picture for the stage and then listens; a tap stops listening, and the first one
 * schedules nextStep again. Frames 0 and 1 of body serve the first tap, 2 and 3 the second.
 */
#include "game/cook/cut/WalnutObj.h"

#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void WalnutObj::drawScreen() {
    body = addChild(clip(0));
    tool = addChild(clip(1, -175, 20));
}

void WalnutObj::start() {
    initBar(2);
    _step = 0;
    body->gotoAndStop(0);
    body->setY(0);
    tool->setVisible(false);
    later(0.3, [this] { nextStep(); });
}

void WalnutObj::nextStep() {
    if (_step == 0) {
        tool->setVisible(true);
        tool->setAlpha(1);
        tool->gotoAndStop(0);
        tool->setX(-175 - 300);
        tweenOf(*tool, 0.3).to(props::x(*tool), -175);
    } else {
        body->gotoAndStop(2);
        body->setY(-100);
        tweenOf(*body, 0.3).to(props::y(*body), 0);
    }
    float tx = _step == 0 ? ox() - 30 : ox() + 120, ty = _step == 0 ? oy() + 40 : oy();
    // Waits out the 0.3 s slide, so that taps are heard once the picture has arrived.
    later(0.3, [this, tx, ty] {
        showArrow(DIR_TOUCH, tx, ty);
        listenStage();
    });
}

void WalnutObj::touchHandler(const engine::display::Touch& t) {
    if (!began(t) || _done) return;
    hideArrow();
    stopListening();
    setSoundEffect(SND_PICK);
    squash();
    ++_cutCnt;
    if (_step == 0) {
        tool->gotoAndStop(1);
        body->gotoAndStop(1);
        // The fade runs from 0.3 s to 0.8 s after the tap, ending as nextStep brings in the second
        // stage.
        later(0.3, [this] { tweenOf(*tool, 0.5).to(props::alpha(*tool), 0); });
        incBar();
        _step = 1;
        later(0.8, [this] { nextStep(); });
    } else {
        body->gotoAndStop(3);
        if (incBar()) finish();
    }
}

}  // namespace game::cook::cut
