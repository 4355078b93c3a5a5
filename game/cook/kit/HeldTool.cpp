/*
 * Runs one finger's hold on a tool, from showing and arming it to putting it away. start() books
 * the arming, and a delayed guide, through the step; touched() passes the holding finger's events
 * to the callbacks, and putAway() or stop() ends it. _away blocks touches and late calls alike.
 * putAway() keeps _step, so the guide can still be hidden afterwards, while stop() clears it.
 */
#include "game/cook/kit/HeldTool.h"

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

void HeldTool::start(KitStep& step) {
    // Drops the pending calls and the listener of an earlier run while _step still points to its
    // step.
    stop();
    _step = &step;
    _away = false;
    _finger = -1;
    if (guideDelay <= 0)
        showGuide();
    else
        _guideCall = step.after(guideDelay, [this] {
            _guideCall = 0;
            if (!_away) showGuide();
        });
    if (!tool) return;
    auto* t = tool.get();
    t->setAlpha(1);
    t->setTouchable(false);
    step.unlisten(*t);
    // Listened to from the start, while nothing can touch it yet: arming then only makes it
    // touchable, so the frame that arms it allocates nothing.
    step.listen(*t, [this](const Touch& touch) { touched(touch); });
    if (slide) {
        KitStep::slideIn(*t, place.x, place.y, slideTime, ease, slideFrom);
    } else {
        t->setPosition(place.x, place.y);
        t->setVisible(true);
    }
    _arm = step.after(armDelay, [this, t] {
        _arm = 0;
        if (_away) return;
        _armed = true;
        t->setTouchable(true);
    });
}

void HeldTool::touched(const Touch& t) {
    if (_away || !_armed || !_step) return;
    if (t.phase() == TouchPhase::Began) {
        if (_finger >= 0) return;
        _finger = t.id();
        if (guideHide == GuideHide::OnTouch) hideGuide();
        if (!touchSound.empty()) KitStep::sfx(touchSound);
        if (onDown) onDown(t);
    } else if (t.id() != _finger) {
        // With finger 1 holding, a touch by finger 2 is turned away above, and its moves and
        // release end here.
        return;
    } else if (t.phase() == TouchPhase::Moved) {
        auto m = t.getMovement(tool->parent());
        if (follow) tool->setPosition(tool->x() + m.x, tool->y() + m.y);
        if (onMove) onMove(t, m);
    } else {
        _finger = -1;
        if (onUp) onUp(t);
        // Checked again because onUp may have called putAway() or stop().
        if (guideOnRelease && !_away && _step) {
            // A copy, so guide.at keeps its set place.
            Guide g = guide;
            if (guideAt) g.at = guideAt();
            g.show(_step->cook());
        }
    }
}

void HeldTool::showGuide() {
    if (_step) guide.show(_step->cook());
}

void HeldTool::hideGuide() {
    if (_step) guide.hide(_step->cook());
}

void HeldTool::putAway(double fade) {
    if (_away || !_step) return;
    _away = true;
    _armed = false;
    KitStep::cancel(_arm);
    KitStep::cancel(_guideCall);
    if (!tool) return;
    _step->unlisten(*tool);
    tool->setTouchable(false);
    if (fade >= 0) KitStep::fadeOut(*tool, fade);
}

void HeldTool::stop() {
    KitStep::cancel(_arm);
    KitStep::cancel(_guideCall);
    // After putAway() the listener is already gone.
    if (_step && tool && !_away) _step->unlisten(*tool);
    _away = true;
    _armed = false;
    _finger = -1;
    _step = nullptr;
}

}  // namespace game::cook::kit
