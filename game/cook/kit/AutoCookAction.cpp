#include "game/cook/kit/AutoCookAction.h"

#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

void AutoCookAction::start(KitStep& step) {
    _step = &step;
    _ticks = 0;
    if (auto* bar = step.bar()) bar->initBar(total);
    if (onStart) onStart();
    // The first tick at once, the others `interval` apart on the game clock: ticks shorter
    // than two frames fall in most frames rather than in every second one.
    if (tick()) _pending = step.every(interval, [this] { tick(); });
}

bool AutoCookAction::tick() {
    if (!_step) return false;
    ++_ticks;
    if (onTick) onTick(total > 0 ? static_cast<double>(_ticks) / total : 1.0);
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : _ticks >= total;
    if (full || _ticks >= total) {
        KitStep::cancel(_pending);
        if (bar) bar->clearEff();
        if (onDone) onDone();
        _step->actionDone(next);
        return false;
    }
    return true;
}

void AutoCookAction::stop() {
    KitStep::cancel(_pending);
    _step = nullptr;
}

}  // namespace game::cook::kit
