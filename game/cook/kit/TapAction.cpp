/*
 * Counts taps on a target or anywhere on the stage and reports to the step when the bar or the
 * count is full. start() sets up the bar, the tap hand and one listener, which passes valid
 * touches to tap(). tap() advances the count, and then either brings the hand back or closes the
 * input and finishes.
 */
#include "game/cook/kit/TapAction.h"

#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

void TapAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _count = 0;
    if (auto* bar = step.bar()) bar->initBar(taps);
    _stage.stop();
    if (!anywhere && !target) {
        step.actionDone(0.5);
        return;
    }
    step.cook().showTouchGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
    auto onTouch = [this](const Touch& t) {
        if (_done) return;
        if (!onRelease && t.phase() == TouchPhase::Began) tap();
        if (onRelease && t.phase() == TouchPhase::Began) KitStep::sfx(manager::SOUND_TOUCH);
        // A finger cut off before its lift taps nothing.
        if (onRelease && t.phase() == TouchPhase::Ended && !t.cut()) tap();
    };
    if (target) target->setTouchable(true);
    if (anywhere) {
        _stage.listen(step, onTouch);
        return;
    }
    step.unlisten(*target);
    step.listen(*target, onTouch);
}

void TapAction::tap() {
    // With onRelease the sound has already been played at touch-down.
    if (!onRelease) KitStep::sfx(manager::SOUND_TOUCH);
    // A hand still waiting to reappear from the tap before is cancelled, or it would show after
    // this tap has hidden it.
    KitStep::cancel(_guideCall);
    _step->cook().hideTouchGuide();
    int before = _count++;
    if (onTap) onTap(before);
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : _count >= taps;
    // Either measure ends the action: a full bar, or the count reaching taps even if the bar is
    // not full.
    if (!full && _count < taps) {
        if (!guideEachTap) return;
        auto show = [this] {
            _guideCall = 0;
            if (_step)
                _step->cook().showTouchGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
        };
        if (guideAgain > 0)
            _guideCall = _step->after(guideAgain, show);
        else
            show();
        return;
    }
    _done = true;
    _stage.stop();
    if (target && !anywhere) _step->unlisten(*target);
    if (onDone) onDone();
    _step->actionDone(0.5);
}

void TapAction::stop() {
    KitStep::cancel(_guideCall);
    _stage.stop();
    // Needs _step, so the listener is removed before the pointer is cleared.
    if (_step && target && !anywhere) _step->unlisten(*target);
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
