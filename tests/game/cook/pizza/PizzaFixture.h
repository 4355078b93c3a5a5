#pragma once

#include <string>
#include <vector>

#include "engine/display/Touch.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

// The pizza shop's real steps on the cooking screen, driven by touches or by the player.
class PizzaFixture : public BurgerFixture {
  protected:
    void cookPizza(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 1;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    // Touches of one frame each, as a finger reports them.
    void touch(engine::display::TouchPhase p, engine::Point at, int after = 1) {
        harness().app().touch(p, at.x, at.y);
        frames(after);
    }
    void down(engine::Point at) { touch(engine::display::TouchPhase::Began, at); }
    void move(engine::Point at) { touch(engine::display::TouchPhase::Moved, at); }
    void up(engine::Point at) { touch(engine::display::TouchPhase::Ended, at); }
    void tap(engine::Point at) {
        down(at);
        up(at);
    }
    static engine::Point stagePos(const engine::display::DisplayObject& o) {
        return cook::kit::KitStep::stagePos(o);
    }
    static engine::Point centre(const engine::display::DisplayObject& o) {
        auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

}  // namespace game::testing
