/*
 * Runs a machine from touches and a per-frame call, and tells the step when to go on. start()
 * resets the state and listens on the button or the whole stage; touched() turns presses, moves
 * and releases into flags and callbacks, and frame() spends them as run frames or moves the Tap
 * counter. A Tap press ends the action inside touched(), while Hold and Grant end through
 * finish(). The frame call and button listener are held by the step, so quiet() must release them
 * while _step still points to it.
 */
#include "game/cook/kit/MachineAction.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/display/MovieClip.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

void MachineAction::start(KitStep& step) {
    quiet();
    _step = &step;
    _done = false;
    _held = false;
    _runs = 0;
    _granted = 0;
    _elapsed = 0;
    guide.show(step.cook());
    showFrame(0);
    if (form == Form::Grant) {
        if (auto* bar = step.bar()) bar->initBar(total);
        _stage.listen(
            step, [this](const Touch& t) { touched(t); }, earlier);
        _frameId = step.everyFrame([this] { frame(); });
        return;
    }
    if (form == Form::Hold && total > 0)
        if (auto* bar = step.bar()) bar->initBar(total);
    // Without a button there is nothing to press, so the action completes at once, onDone
    // included, and the step can go on.
    if (!button) {
        finish();
        return;
    }
    button->setTouchable(true);
    step.unlisten(*button);
    step.listen(*button, [this](const Touch& t) { touched(t); });
    _listening = true;
    if (form == Form::Hold && total > 0) _frameId = step.everyFrame([this] { frame(); });
}

void MachineAction::touched(const Touch& t) {
    if (_done || !_step) return;
    if (t.phase() == TouchPhase::Began) {
        if (form == Form::Tap) {
            guide.hide(_step->cook());
            button->setTouchable(false);
            _step->unlisten(*button);
            _listening = false;
            showFrame(1);
            if (!touchSound.empty()) KitStep::sfx(touchSound);
            if (onPress) onPress();
            _done = true;
            if (counterFrom > 0) {
                _shown = counterFrom;
                if (onCounter) onCounter(_shown);
                _frameId = _step->everyFrame([this] { frame(); });
            }
            // onDone runs at the press, not when the counter reaches 0; runTime only delays the
            // next action.
            if (onDone) onDone();
            _step->actionDone(runTime);
            return;
        }
        _held = true;
        if (form == Form::Hold) showFrame(1);
        guide.hide(_step->cook());
        if (onPress) onPress();
        if (!touchSound.empty()) KitStep::sfx(touchSound);
    } else if (t.phase() == TouchPhase::Moved) {
        if (form == Form::Grant && t.getMovement(nullptr).y > 0) {
            _granted = grant;
            if (onGrant) onGrant();
        }
    } else if (_held) {
        release();
    }
}

void MachineAction::release() {
    _held = false;
    if (onRelease) onRelease();
    // onRelease may have ended or stopped the action; then the guide must stay hidden, and _step
    // may be null.
    if (_done) return;
    if (form == Form::Hold) showFrame(0);
    guide.show(_step->cook());
}

void MachineAction::frame() {
    if (!_step) return;
    // Comes before the _done test because a Tap is already done while its counter runs.
    if (form == Form::Tap) {
        // The counter runs down while the machine runs.
        _elapsed += engine::core::FRAME_TIME;
        double left = runTime > 0 ? counterFrom * (1 - _elapsed / runTime) : 0;
        // The 1e-9 keeps a whole number from dropping by one through rounding: counterFrom 10 and
        // runTime 3 give 9 after 0.3 s, even if left comes out a hair below 9.
        int shown = left <= 1e-9 ? 0 : static_cast<int>(std::floor(left + 1e-9));
        if (shown != _shown) {
            _shown = shown;
            if (onCounter) onCounter(shown);
        }
        if (shown == 0) _step->stopFrame(_frameId);
        return;
    }
    if (_done) return;
    if (form == Form::Hold) {
        if (_held) runFrame();
    } else if (_granted > 0) {
        --_granted;
        runFrame();
    }
}

void MachineAction::runFrame() {
    int before = _runs++;
    if (onRun) onRun(before);
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : false;
    // Either a full bar or the count ends the run, so a step with no bar still ends: with total 60
    // its last call is onRun(59).
    if (!full && _runs < total) return;
    if (bar) bar->clearEff();
    finish();
}

void MachineAction::act(int code, double) {
    if (_done || !_step || form != Form::Hold || total > 0 || code != endCode) return;
    finish();
}

void MachineAction::finish() {
    if (!_step) return;
    _done = true;
    _held = false;
    _step->stopFrame(_frameId);
    _stage.stop();
    if (_listening && button) _step->unlisten(*button);
    _listening = false;
    if (form == Form::Hold) showFrame(0);
    guide.hide(_step->cook());
    if (onDone) onDone();
    _step->actionDone(nextDelay);
}

void MachineAction::showFrame(int f) {
    // A button that is no clip, or a clip too short to have the frame, keeps its look.
    if (auto* clip = dynamic_cast<engine::display::MovieClip*>(button.get()))
        if (clip->numFrames() > f) clip->gotoAndStop(f);
}

void MachineAction::quiet() {
    if (_step) {
        _step->stopFrame(_frameId);
        if (_listening && button) _step->unlisten(*button);
    }
    _frameId = 0;
    _listening = false;
    _stage.stop();
}

void MachineAction::stop() {
    quiet();
    _done = true;
    _held = false;
    _step = nullptr;
}

std::optional<GestureHint> MachineAction::hint() const {
    if (_done || !_step || form != Form::Hold || !button || !_listening) return std::nullopt;
    auto r = button->getBounds(nullptr);
    GestureHint h;
    // A single point, the middle of the button's bounds: x 100 and width 80 give 140.
    h.path = {{r.x + r.width / 2, r.y + r.height / 2}};
    h.holdFrames = 120;
    return h;
}

}  // namespace game::cook::kit
