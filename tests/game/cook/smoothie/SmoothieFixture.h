#pragma once

#include <string>
#include <vector>

#include "game/cook/Recipe_I/RecipeI.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

// The smoothie shop's real steps on the cooking screen.
class SmoothieFixture : public BurgerFixture {
  protected:
    static constexpr int SHOP = 8;
    void SetUp() override {
        BurgerFixture::SetUp();
        manager::SoundMgr::getInstance().clearLog();
    }
    // A dish of `menu` with the given steps; waits until the first step is drawn.
    void cookSmoothie(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = SHOP;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    // Runs the step until its action `act` is armed (0.35 s in: items have slid and listen).
    bool reach(const std::string& act, double seconds = 60) {
        if (!until([&] { return nowAct() == act; }, seconds)) return false;
        wait(0.35);
        return true;
    }
    int sounds(const std::string& cls) const {
        int n = 0;
        for (const auto& l : manager::SoundMgr::getInstance().log())
            n += l.find(cls) != std::string::npos;
        return n;
    }
    bool ended(const std::string& step) {
        return !now() || now()->stepName() != step ||
               cook().state() != cook::CookObj::State::Running;
    }
};

}  // namespace game::testing
