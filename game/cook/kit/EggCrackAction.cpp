/*
 * Counts one egg per report and, while more are due, queues its own name again before finish()
 * moves on.
 */
#include "game/cook/kit/EggCrackAction.h"

#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

void EggCrackAction::act(int code, double value) {
    (void)code;
    (void)value;
    if (_done || !_step) return;
    int index = _count++;
    if (onEgg) onEgg(index);
    if (_count < total) _step->actions().push_front(_step->nowAct());
    finish();
}

}  // namespace game::cook::kit
