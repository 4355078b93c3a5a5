/*
 * Offers an item to the finger and judges each release. start copies the settings into _held,
 * which runs the drag and reports the release through onUp; release then asks hit for the verdict.
 * A hit ends the action through actionDone, while a miss returns the item and leaves the action
 * open for another try. _done separates the two states for both the release handler and hint.
 */
#include "game/cook/kit/DragInAction.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;

DragInAction::DragInAction()
    : hitSound(manager::SOUND_MAT_PUTDOWN), touchSound(manager::SOUND_TOUCH) {}

void DragInAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    // Without an item there is nothing to drag, so the action reports itself done instead of
    // blocking the sequence; onStart is not called.
    if (!item) {
        step.actionDone(nextDelay);
        return;
    }
    if (onStart) onStart();
    // The settings are copied at this point, so changes to from, guide or touchDelay made after
    // onStart do not reach the running drag.
    _held.tool = item;
    _held.place = from;
    _held.slide = slide;
    _held.slideFrom = slideFrom;
    _held.armDelay = touchDelay;
    _held.touchSound = touchSound;
    _held.guide = {Guide::Kind::Drag, guide, guideDeg};
    _held.guideDelay = 0.3;
    _held.guideOnRelease = false;  // a miss shows it at its own place
    _held.onUp = [this](const Touch& t) {
        if (!_done) release(t);
    };
    _held.start(step);
}

// Only TouchInTarget looks at the finger; the other rules use the item's own stage position. The
// radius is inclusive: an item 30 px and 40 px off the point is 50 px away and hits with a radius
// of 50. Without a target the two rectangle rules answer false, so each release is a miss.
bool DragInAction::hit(engine::Point touch) const {
    engine::Point at = KitStep::stagePos(*item);
    switch (rule) {
        case Rule::ItemInTarget:
            return target && KitStep::within(*target, at);
        case Rule::TouchInTarget:
            return target && KitStep::within(*target, touch);
        case Rule::NearPoint:
            return std::hypot(at.x - point.x, at.y - point.y) <= radius;
    }
    return false;
}

void DragInAction::release(const Touch& t) {
    CookObj& cook = _step->cook();
    if (hit({t.globalX(), t.globalY()})) {
        // Set before the callbacks, so that a further release is ignored and hint falls silent
        // from here on.
        _done = true;
        cook.hideDragGuide();
        _held.putAway(-1);
        if (hideOnHit) item->setVisible(false);
        if (!hitSound.empty()) KitStep::sfx(hitSound);
        if (onHit) onHit();
        _step->actionDone(nextDelay);
        return;
    }
    ++_misses;
    auto g = missGuide.value_or(guide);
    auto showGuide = [this, g] {
        _step->cook().showDragGuide(static_cast<int>(g.x), static_cast<int>(g.y), guideDeg);
    };
    if (guideAgainDelay > 0)
        _step->after(guideAgainDelay, showGuide);
    else
        showGuide();
    auto back = backTo.value_or(from);
    if (backTime > 0)
        engine::display::tween(engine::core::Juggler::main(), *item, backTime)
            .to(engine::display::props::x(*item), back.x)
            .to(engine::display::props::y(*item), back.y);
    else
        item->setPosition(back.x, back.y);
    if (onMiss) onMiss();
}

// A given stroke wins over hintFromItem. Otherwise the line ends at the middle of the target's
// bounds: x 100 and width 80 give 140.
std::optional<GestureHint> DragInAction::hint() const {
    if (_done || !_step || !_held.armed()) return std::nullopt;
    if (!stroke.empty()) return GestureHint{stroke, 0};
    if (!hintFromItem || !item || !target) return std::nullopt;
    const auto r = target->getBounds(nullptr);
    return GestureHint{
        strokeLine(KitStep::stagePos(*item), {r.x + r.width / 2, r.y + r.height / 2}), 0};
}

void DragInAction::stop() {
    _held.stop();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
