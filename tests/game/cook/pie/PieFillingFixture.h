#pragma once

#include <string>
#include <vector>

#include "game/cook/Recipe_L/RecipeL.h"
#include "tests/game/cook/smoothie/SmoothieFixture.h"

namespace game::testing {

// The pie shop's filling steps on the cooking screen, run by the real controller.
class PieFillingFixture : public SmoothieFixture {
  protected:
    static constexpr int PIE = 11;
    // A dish of `menu` with the given steps; waits until the first step is drawn.
    void cookPie(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = PIE;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    // Runs the step until its action `act` is armed, the items that wait 0.5 s included.
    bool reach(const std::string& act, double seconds = 60) {
        if (!SmoothieFixture::reach(act, seconds)) return false;
        wait(0.25);
        return true;
    }
    // Drags from (x1, y1) to (x2, y2) in `n` moves.
    void drag(float x1, float y1, float x2, float y2, int n = 6) {
        harness().down(x1, y1);
        for (int i = 1; i <= n; ++i) harness().move(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n);
        harness().up(x2, y2);
    }
};

}  // namespace game::testing
