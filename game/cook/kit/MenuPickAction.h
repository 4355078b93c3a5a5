#pragma once

#include <functional>
#include <memory>

#include "game/cook/kit/ChoiceMenu.h"
#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

// A choice: six cards (or a yes/no question). Takes: the menu's maker and the number of picks
// it waits for (1 for a single choice; the card count for an add-all menu). Each pick calls
// onPick(index), where the step decides what it does (queue sub-actions, store the choice in
// the scratch object, show a topping, drop pieces); after the last pick the cards hide with
// fading and the next action follows 0.5 s later. A pick after that is ignored.
//
// A re-entrant menu (`reenter`) is built once per step run and comes back each time its name
// comes up again: the same cards slide in, those picked before still grey and dead. Each
// showing ends after `picksPerShow` picks (0: only at the last pick), or when onPick calls
// leave(), with the same hide and the next action 0.5 s later; the picks count across
// showings.
class MenuPickAction : public KitAction {
  public:
    ChoiceMenu::Maker maker;
    int picks = 1;
    bool reenter = false;
    int picksPerShow = 0;
    double next = 0.5;
    std::function<void(int index)> onPick;

    void start(KitStep& step) override;
    void stop() override;
    // Ends this showing after the pick being handled (for onPick).
    void leave();
    ChoiceMenu* menu() const { return _menu.get(); }
    int picked() const { return _picked; }
    bool showing() const { return _step && !_done; }

  private:
    void pick(int index);
    void close();
    KitStep* _step = nullptr;
    std::shared_ptr<ChoiceMenu> _menu;
    int _picked = 0;
    int _shown = 0;  // picks of this showing
    bool _done = false;
    bool _leave = false;
};

}  // namespace game::cook::kit
