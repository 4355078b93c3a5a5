#pragma once

#include <string>
#include <vector>

#include "game/cook/Recipe_L/RecipeL.h"
#include "game/cook/ani/GuideAni.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

// The pie shop's real steps on the cooking screen.
class PieFixture : public BurgerFixture {
  protected:
    static constexpr int SHOP = 11;
    void SetUp() override {
        BurgerFixture::SetUp();
        manager::SoundMgr::getInstance().clearLog();
    }
    // A dish of `menu` with the given steps; waits until the first step is drawn.
    void cookPie(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = SHOP;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    void touch(engine::display::TouchPhase p, engine::Point at) {
        harness().app().touch(p, at.x, at.y);
        frames(1);
    }
    // A press at `from`, then `moves` moves of `by` each; the finger stays down.
    void stroke(engine::Point from, engine::Point by, int moves) {
        touch(engine::display::TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i)
            touch(engine::display::TouchPhase::Moved,
                  {from.x + by.x * static_cast<float>(i), from.y + by.y * static_cast<float>(i)});
    }
    void lift(engine::Point at) { touch(engine::display::TouchPhase::Ended, at); }
    int sounds(const std::string& cls) const {
        int n = 0;
        for (const auto& l : manager::SoundMgr::getInstance().log()) n += l == "sound " + cls;
        return n;
    }
    // Plays `step` with the guide-following player until the next step runs.
    bool playThrough(const std::string& next, double seconds = 120) {
        play();
        bool ok = until([&] { return running(next); }, seconds);
        stopPlayer();
        return ok;
    }
};

}  // namespace game::testing
