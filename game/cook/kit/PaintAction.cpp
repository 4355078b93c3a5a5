#include "game/cook/kit/PaintAction.h"

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

void PaintAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    if (_surface) _surface->destroy();
    _surface = maker ? maker(step.cook(), step.stepAct()) : nullptr;
    if (!_surface || !tool) {
        act(0, 0);
        return;
    }
    step.addChild(_surface);
    _surface->setPosition(surfacePlace.x, surfacePlace.y);
    _surface->initDraw(spare);
    // The tool paints above the surface.
    if (tool->parent() == &step) step.setChildIndex(tool.get(), step.numChildren() - 1);
    step.cook().showRotGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
    auto* t = tool.get();
    t->setAlpha(1);
    t->setTouchable(false);
    step.unlisten(*t);
    KitStep::slideIn(*t, place.x, place.y);
    step.after(0.3, [this, t] {
        if (_done) return;
        t->setTouchable(true);
        _step->listen(*t, [this, t](const Touch& touch) {
            if (_done) return;
            if (touch.phase() == TouchPhase::Began) {
                _step->cook().hideRotGuide();
                KitStep::sfx(manager::SOUND_TOUCH);
            } else if (touch.phase() == TouchPhase::Moved) {
                auto m = touch.getMovement(t->parent());
                t->setPosition(t->x() + m.x, t->y() + m.y);
                auto p = point();
                if (area && _surface && KitStep::within(*area, p)) _surface->draw(p, *t);
            }
        });
    });
}

engine::Point PaintAction::point() const {
    if (!topLeft) return KitStep::stagePos(*tool);
    auto r = tool->getBounds(nullptr);
    return {r.x, r.y};
}

void PaintAction::act(int, double) {
    if (_done || !_step) return;
    _done = true;
    if (_surface) {
        _surface->destroy();
        _surface->removeFromParent(true);
        _surface.reset();
    }
    _step->cook().hideRotGuide();
    if (onDone) onDone();
    if (tool) {
        _step->unlisten(*tool);
        tool->setTouchable(false);
        KitStep::fadeOut(*tool, 0.5);
    }
    _step->actionDone(0.5);
}

void PaintAction::stop() {
    if (_surface) _surface->destroy();
    _surface.reset();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
