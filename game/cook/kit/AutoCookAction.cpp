#include "game/cook/kit/AutoCookAction.h"

#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

void AutoCookAction::start(KitStep& step) {
    _step = &step;
    _ticks = 0;
    if (auto* bar = step.bar()) bar->initBar(total);
    tick();
}

void AutoCookAction::tick() {
    _pending = 0;
    if (!_step) return;
    ++_ticks;
    if (onTick) onTick(total > 0 ? static_cast<double>(_ticks) / total : 1.0);
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : _ticks >= total;
    if (full || _ticks >= total) {
        if (bar) bar->clearEff();
        if (onDone) onDone();
        _step->actionDone(0.5);
        return;
    }
    _pending = _step->after(interval, [this] { tick(); });
}

void AutoCookAction::stop() {
    KitStep::cancel(_pending);
    _step = nullptr;
}

}  // namespace game::cook::kit
