/*
 * Lets the player pull food out of a vessel by touching the vessel, not the item. start installs
 * one listener that shows the item at the finger, moves it along and, on release, asks out whether
 * it has passed the limit. Passing starts the glide and the fade and reports actionDone; otherwise
 * the piece in the vessel comes back and the listener waits for the next touch-down.
 */
#include "game/cook/kit/DragOutAction.h"

#include "engine/core/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;
namespace props = engine::display::props;

DragOutAction::DragOutAction() : touchSound(manager::SOUND_TOUCH) {}

void DragOutAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    // Both are needed for the drag; if either is null the action reports itself done, without
    // onStart, so the sequence can go on.
    if (!vessel || !item) {
        step.actionDone(nextDelay);
        return;
    }
    if (onStart) onStart();
    item->setVisible(false);
    // An earlier run fades the item to 0, so the alpha has to be restored before it is shown
    // again.
    item->setAlpha(1);
    // The item lies under the finger during the drag; being untouchable, it does not take touches
    // meant for the vessel.
    item->setTouchable(false);
    auto show = [this] {
        _step->cook().showDragGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), guideDeg);
    };
    show();
    vessel->setTouchable(true);
    // Removes a listener left from an earlier start before the new one is added.
    step.unlisten(*vessel);
    step.listen(*vessel, [this, show](const Touch& t) {
        if (_done) return;
        auto* parent = item->parent();
        if (t.phase() == TouchPhase::Began) {
            _step->cook().hideDragGuide();
            // Touch positions are converted to the parent's space, because the item's x and y are
            // relative to its parent.
            auto p = t.getLocation(parent);
            item->setPosition(p.x, p.y);
            item->setVisible(true);
            if (piece) piece->setVisible(false);
            if (!touchSound.empty()) KitStep::sfx(touchSound);
            if (onGrab) onGrab();
        } else if (t.phase() == TouchPhase::Moved) {
            auto m = t.getMovement(parent);
            item->setPosition(item->x() + m.x, item->y() + m.y);
        } else if (out()) {
            _done = true;
            _step->cook().hideDragGuide();
            _step->unlisten(*vessel);
            auto& j = engine::core::Juggler::main();
            if (outTo) {
                // outTo is a stage point, so it is converted to the parent's space as well;
                // without a parent it is used as it is.
                auto to = item->parent() ? item->parent()->globalToLocal(*outTo) : *outTo;
                engine::display::tween(j, *item, outTime)
                    .to(props::x(*item), to.x)
                    .to(props::y(*item), to.y);
            } else {
                engine::display::tween(j, *item, outTime).to(props::x(*item), item->x() - 300);
            }
            // A tween of its own, so the fade can overlap the glide. With setLeftBand(0.1) the
            // glide ends at 0.2 s, while the fade runs from 0.1 s to 0.6 s.
            engine::display::tween(j, *item, fadeTime).delay(fadeDelay).to(props::alpha(*item), 0);
            if (onOut) onOut();
            _step->actionDone(nextDelay);
        } else {
            item->setVisible(false);
            if (piece) piece->setVisible(true);
            if (guideAgainDelay > 0)
                _step->after(guideAgainDelay, show);
            else
                show();
            if (onBack) onBack();
        }
    });
}

void DragOutAction::setLeftBand(double fadeAfter) {
    limitX = 100;
    minY = 200;
    maxY = 550;
    outTo = engine::Point{70, 354};
    outTime = 0.2;
    fadeDelay = fadeAfter;
    fadeTime = 0.5;
}

// Tests the item's stage position, not the finger. limitX is exclusive and the band's edges are
// inclusive: with setLeftBand, (99, 200) is out, while (100, 300) and (99, 551) are not. An unset
// minY or maxY leaves that side open.
bool DragOutAction::out() const {
    auto p = KitStep::stagePos(*item);
    if (p.x >= limitX) return false;
    if (minY && p.y < *minY) return false;
    if (maxY && p.y > *maxY) return false;
    return true;
}

// Gives a hint only for an explicit stroke, and only while the vessel can take the touch.
std::optional<GestureHint> DragOutAction::hint() const {
    if (stroke.empty() || _done || !_step || !vessel || !vessel->touchable()) return std::nullopt;
    return GestureHint{stroke, 0};
}

void DragOutAction::stop() {
    // The listener checks _done first, so a touch arriving after this returns before it would use
    // the cleared _step.
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
