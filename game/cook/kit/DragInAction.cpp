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
using engine::display::TouchPhase;

DragInAction::DragInAction()
    : hitSound(manager::SOUND_MAT_PUTDOWN), touchSound(manager::SOUND_TOUCH) {}

void DragInAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    if (!item) {
        step.actionDone(nextDelay);
        return;
    }
    if (onStart) onStart();
    auto* it = item.get();
    it->setAlpha(1);
    it->setTouchable(false);
    step.unlisten(*it);
    if (slide)
        KitStep::slideIn(*it, from.x, from.y);
    else {
        it->setPosition(from.x, from.y);
        it->setVisible(true);
    }
    CookObj* cook = &step.cook();
    step.after(0.3, [this, cook] {
        if (!_done)
            cook->showDragGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), guideDeg);
    });
    step.after(touchDelay, [this, it] {
        if (_done) return;
        it->setTouchable(true);
        _step->listen(*it, [this, it](const Touch& t) {
            if (_done) return;
            if (t.phase() == TouchPhase::Began) {
                _step->cook().hideDragGuide();
                if (!touchSound.empty()) KitStep::sfx(touchSound);
            } else if (t.phase() == TouchPhase::Moved) {
                auto m = t.getMovement(it->parent());
                it->setPosition(it->x() + m.x, it->y() + m.y);
            } else {
                release(t);
            }
        });
    });
}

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
        _done = true;
        cook.hideDragGuide();
        _step->unlisten(*item);
        item->setTouchable(false);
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

void DragInAction::stop() {
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
