#include "game/cook/kit/ToolAction.h"

#include "game/cook/CookObj.h"
#include "game/cook/kit/FnTool.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/material/CookTool.h"

namespace game::cook::kit {

void ToolAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    if (_tool) _tool->destroy();
    _tool = maker ? maker(step.cook(), step.stepAct()) : nullptr;
    if (!_tool) {
        // No tool to hand the work to: the action has nothing to wait for.
        finish();
        return;
    }
    step.addChild(_tool);
    _tool->setPosition(place.x, place.y);
    _tool->start(startVariant());
    _guideShown = false;
    if (guide == Guide::None) return;
    step.after(0.3, [this] {
        if (_done || !_tool) return;
        engine::display::DisplayObject* body = _tool.get();
        if (auto* fn = dynamic_cast<FnTool*>(_tool.get()))
            if (auto* t = dynamic_cast<CookTool*>(fn->tool()); t && t->body()) body = t->body();
        auto r = body->getBounds(nullptr);
        int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
        // The straight arrow is swiped through its middle: its start lies on the body.
        if (guide == Guide::Dir)
            _step->cook().showDirGuide(x, y - 60, guideDeg);
        else
            _step->cook().showShakeGuide(x, y, guideDeg);
        _guideShown = true;
    });
}

void ToolAction::hideGuide() {
    if (!_guideShown || !_step) return;
    _guideShown = false;
    if (guide == Guide::Dir)
        _step->cook().hideDirGuide();
    else
        _step->cook().hideShakeGuide();
}

void ToolAction::act(int code, double value) {
    if (_done) return;
    if (code == 0) {
        hideGuide();
        if (onValue) onValue(value);
    } else if (code == 1) {
        finish();
    }
}

void ToolAction::finish() {
    if (_done || !_step) return;
    hideGuide();
    _done = true;
    if (onDone) onDone();
    _step->actionDone(nextDelay);
}

void ToolAction::stop() {
    if (_tool) _tool->destroy();
    _tool.reset();
    _step = nullptr;
}

}  // namespace game::cook::kit
