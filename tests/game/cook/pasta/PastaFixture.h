#pragma once

#include <string>
#include <vector>

#include "engine/display/Touch.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

// The pasta shop's real steps (and the pizza's pan step) on the cooking screen, with touches
// and the guide-following player as the burger shop's tests have them.
class PastaFixture : public BurgerFixture {
  protected:
    void cookShop(int shop, int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = shop;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    void cookPasta(int menu, std::vector<std::string> names) {
        cookShop(3, menu, std::move(names));
    }
    // The player acts until the step runs `act`.
    bool playTo(const std::string& name, const std::string& act, double seconds = 120) {
        play();
        bool ok = until([&] { return running(name) && nowAct() == act; }, seconds);
        stopPlayer();
        return ok;
    }
    void touch(engine::display::TouchPhase p, engine::Point at) {
        harness().app().touch(p, at.x, at.y);
        frames(1);
    }
    void tap(engine::Point at) {
        touch(engine::display::TouchPhase::Began, at);
        touch(engine::display::TouchPhase::Ended, at);
    }
    static engine::Point centre(const engine::display::DisplayObject& o) {
        auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

}  // namespace game::testing
