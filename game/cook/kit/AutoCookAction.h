#pragma once

#include <cstdint>
#include <functional>

#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

// "boiling", "roast", "fryMat": cooking that runs by itself. The bar total becomes `total`
// (100); a tick runs at once and then every `interval` (0.01 s) on the game clock, at most
// one a frame and without losing the remainder between frames; each tick calls onTick
// with the share done (the member's cooked look) and adds a bar unit; the tick that fills the
// bar plays the sparkle, calls onDone and the next action follows `next` (0.5 s) later. onStart
// runs before the first tick (the vessel's own look of cooking). Tear-down cancels the
// pending tick.
class AutoCookAction : public KitAction {
  public:
    int total = 100;
    double interval = 0.01;
    double next = 0.5;
    std::function<void()> onStart;
    std::function<void(double share)> onTick;
    std::function<void()> onDone;

    void start(KitStep& step) override;
    void stop() override;
    int ticks() const { return _ticks; }

  private:
    // One tick; false once the cooking is done.
    bool tick();
    KitStep* _step = nullptr;
    uint64_t _pending = 0;
    int _ticks = 0;
};

}  // namespace game::cook::kit
