#include "game/cook/kit/MenuPickAction.h"

#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

void MenuPickAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _leave = false;
    _shown = 0;
    if (reenter && _menu) {
        _menu->showAgain();
        return;
    }
    _picked = 0;
    if (_menu) _menu->destroy();
    _menu = maker ? maker(step.cook()) : nullptr;
    if (!_menu) {
        step.actionDone(next);
        return;
    }
    step.addChild(_menu);
    // The menu may call back after the step is gone: the pick is owned by the step.
    auto owner = step.token();
    _menu->open([this, owner](int index) {
        if (owner.alive()) pick(index);
    });
}

void MenuPickAction::pick(int index) {
    if (_done || !_step) return;
    ++_picked;
    ++_shown;
    if (onPick) onPick(index);
    // onPick may have torn the step down.
    if (_done || !_step) return;
    if (_picked >= picks || _leave || (picksPerShow > 0 && _shown >= picksPerShow)) close();
}

void MenuPickAction::leave() {
    _leave = true;
}

void MenuPickAction::close() {
    _done = true;
    _menu->hideMenu(true);
    _step->actionDone(next);
}

void MenuPickAction::stop() {
    if (_menu) _menu->destroy();
    _menu.reset();
    _done = true;
    _picked = 0;
    _step = nullptr;
}

}  // namespace game::cook::kit
