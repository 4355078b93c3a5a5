#include "game/cook/kit/MenuPickAction.h"

#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

void MenuPickAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _picked = 0;
    if (_menu) _menu->destroy();
    _menu = maker ? maker(step.cook()) : nullptr;
    if (!_menu) {
        step.actionDone(0.5);
        return;
    }
    step.addChild(_menu);
    // The menu may call back after the step is gone: the pick is owned by the step.
    auto owner = step.token();
    _menu->open([this, owner](int index) {
        if (!owner.alive() || _done || !_step) return;
        ++_picked;
        if (onPick) onPick(index);
        if (_picked < picks) return;
        _done = true;
        _menu->hideMenu(true);
        _step->actionDone(0.5);
    });
}

void MenuPickAction::stop() {
    if (_menu) _menu->destroy();
    _menu.reset();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
