/*
 * Runs one kit tool as an action of a step: start() makes and places the tool, act() turns its
 * reports into callbacks, and finish() ends the action once, guarded by `_done`.
 */
#include "game/cook/kit/ToolAction.h"

#include "game/cook/kit/KitStep.h"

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
    // Taking the index of overTools puts the tool just beneath it; that index means something only
    // while overTools is a direct child of this step.
    if (step.overTools && step.overTools->parent() == &step)
        step.addChildAt(_tool, step.getChildIndex(step.overTools));
    else
        step.addChild(_tool);
    _tool->setPosition(place.x, place.y);
    _tool->start(startVariant());
}

void ToolAction::act(int code, double value) {
    if (_done) return;
    if (code == 0) {
        if (onValue) onValue(value);
    } else if (code == 1) {
        finish();
    }
}

void ToolAction::finish() {
    if (_done || !_step) return;
    _done = true;
    if (onDone) onDone();
    _step->actionDone(nextDelay);
}

void ToolAction::stop() {
    if (_tool) _tool->destroy();
    _tool.reset();
    // Without a step finish() returns early, so a late report cannot fire onDone or move the step
    // on.
    _step = nullptr;
}

}  // namespace game::cook::kit
