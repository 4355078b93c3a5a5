#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Touch.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

// The snack shop's real steps on the cooking screen (shop 5), with touches of a test's own
// and the player that follows the guides.
class SnackFixture : public BurgerFixture {
  protected:
    static constexpr int SHOP = 5;
    // Starts a dish of `menu` with `names` as its list and waits until the first step is drawn.
    void cookSnack(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = SHOP;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    // Waits (the player acting, if started) until `name` runs its action `act`.
    bool reach(const std::string& name, const std::string& act, double seconds = 120) {
        return until([&] { return running(name) && nowAct() == act; }, seconds);
    }
    // The player cooks until `name` runs `act`, then leaves the touches to the test.
    ::testing::AssertionResult playTo(const std::string& name, const std::string& act,
                                      double seconds = 120) {
        play();
        const bool ok = reach(name, act, seconds);
        const auto log = playerLog();
        stopPlayer();
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << ::testing::PrintToString(log);
    }
    void down(engine::Point p) { touch(engine::display::TouchPhase::Began, p); }
    void move(engine::Point p) { touch(engine::display::TouchPhase::Moved, p); }
    void up(engine::Point p) { touch(engine::display::TouchPhase::Ended, p); }
    // A press at `from`, moves by `step` `n` times (a frame each), the release where it ends.
    engine::Point stroke(engine::Point from, engine::Point step, int n) {
        down(from);
        engine::Point p = from;
        for (int i = 0; i < n; ++i) {
            p = {p.x + step.x, p.y + step.y};
            move(p);
        }
        up(p);
        return p;
    }

  private:
    void touch(engine::display::TouchPhase phase, engine::Point p) {
        harness().app().touch(phase, p.x, p.y);
        frames(1);
    }
};

}  // namespace game::testing
