#pragma once

#include <vector>

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The purchase popup. Stand-in: it opens and closes; its content comes later.
class PopShop : public StandInPopup {
  public:
    PopShop() : StandInPopup("PopShop", true) {}
    static constexpr int SHOP_GOLD = 0;
    static constexpr int SHOP_RUBY = 1;
    struct Buy {
        int tab, row;
        bool confirm;
    };
    void buyItem(int tab, int row, bool confirm) { _buys.push_back({tab, row, confirm}); }
    const std::vector<Buy>& buys() const { return _buys; }

  private:
    std::vector<Buy> _buys;
};

}  // namespace game::ui
