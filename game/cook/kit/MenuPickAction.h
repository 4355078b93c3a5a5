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
class MenuPickAction : public KitAction {
  public:
    ChoiceMenu::Maker maker;
    int picks = 1;
    std::function<void(int index)> onPick;

    void start(KitStep& step) override;
    void stop() override;
    ChoiceMenu* menu() const { return _menu.get(); }
    int picked() const { return _picked; }

  private:
    KitStep* _step = nullptr;
    std::shared_ptr<ChoiceMenu> _menu;
    int _picked = 0;
    bool _done = false;
};

}  // namespace game::cook::kit
