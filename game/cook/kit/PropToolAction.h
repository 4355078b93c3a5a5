#pragma once

#include "game/cook/kit/ToolAction.h"

namespace game::cook::kit {

// One single-purpose tool or prop (butter, lemon, grater, sieve, paste jar). Its first report
// (whatever its value) goes to onFirst, which puts the picture in the vessel; (1) ends the
// action 0.5 s later. With `singleReport` (the jar) the first report also ends it.
class PropToolAction : public ToolAction {
  public:
    std::function<void()> onFirst;
    bool singleReport = false;

    void start(KitStep& step) override {
        _first = false;
        ToolAction::start(step);
    }
    void act(int code, double value) override {
        if (_done) return;
        if (!_first) {
            _first = true;
            if (onFirst) onFirst();
            if (singleReport || code == 1) finish();
            return;
        }
        if (code == 1) finish();
        (void)value;
    }

  private:
    bool _first = false;
};

}  // namespace game::cook::kit
