#pragma once

#include <string>
#include <vector>

#include "game/ui/StandInPopup.h"

namespace game::ui {

// The purchase popup. Stand-in: it opens and closes, and on its ruby tab one buy button buys
// the first row's pack through the platform's purchase flow; the rows come later.
class PopShop : public StandInPopup {
  public:
    PopShop();
    static constexpr int SHOP_GOLD = 0;
    static constexpr int SHOP_RUBY = 1;
    // Stand-in buy button, centre in stage units, and the pack it buys (the ruby tab's row 0).
    static constexpr float BUY_X = 240, BUY_Y = 460;
    struct Buy {
        int tab, row;
        bool confirm;
    };
    void buyItem(int tab, int row, bool confirm) { _buys.push_back({tab, row, confirm}); }
    const std::vector<Buy>& buys() const { return _buys; }
    // Waits with "conn_inapp" and asks the platform's store for the pack.
    void makePurchase(const std::string& productId);

  protected:
    void drawContent() override;

  private:
    std::vector<Buy> _buys;
};

}  // namespace game::ui
