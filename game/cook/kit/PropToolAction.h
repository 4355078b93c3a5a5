#pragma once

#include "game/cook/kit/ToolAction.h"

namespace game::cook::kit {

// One single-purpose tool or prop (butter, lemon, grater, sieve, paste jar). Its first report
// (whatever its value) goes to onFirst, which puts the picture in the vessel; (1) ends the
// action 0.5 s later; every share also goes to onValue. With `singleReport` the first report also
// ends it (a tool reporting once on its own codes; the kit's jar reports (0, 1) and (1)).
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
        bool first = !_first;
        _first = true;
        if (first && onFirst) onFirst();
        if (_done) return;
        // Shares go on to onValue (the grater's rubs set the topping's alpha).
        if (code == 0 && onValue) onValue(value);
        if (code == 1 || (first && singleReport)) finish();
    }

  private:
    bool _first = false;
};

}  // namespace game::cook::kit
