#pragma once

#include "game/cook/kit/ToolAction.h"

namespace game::cook::kit {

// "egg": an egg knocked twice and broken. The egg starts with the number of eggs already in
// the vessel as its drop position, placed at (430,350); its one report (any code) shows the
// egg of that number (onEgg), raises the count, puts the action's name back at the head of the
// list while the count is below `total`, and the next action follows 0.5 s later.
class EggCrackAction : public ToolAction {
  public:
    int total = 1;
    std::function<void(int index)> onEgg;

    EggCrackAction() { place = {430, 350}; }
    int count() const { return _count; }
    void reset() { _count = 0; }

    void act(int code, double value) override;

  protected:
    int startVariant() const override { return _count; }

  private:
    int _count = 0;
};

}  // namespace game::cook::kit
