#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "engine/app/Harness.h"
#include "game/Game.h"
#include "game/cook/GuidePlayer.h"
#include "game/manager/ShopMgr.h"

namespace game::testing {

// One dish: a shop and one of its menus.
struct Dish {
    int shop, menu;
};

// Every menu of every shop, in shop order: the parameters of the tests run on each dish.
inline std::vector<Dish> everyDish() {
    std::vector<Dish> all;
    auto& shops = manager::ShopMgr::getInstance();
    for (int s = 0; s < manager::ShopMgr::SHOP_MAX_NUM; ++s)
        for (int m = 0; m < shops.getMenuNumByShop(s); ++m) all.push_back({s, m});
    return all;
}

// "shop3_menu1": each dish its own test case, so ctest runs them side by side.
inline std::string dishName(const ::testing::TestParamInfo<Dish>& i) {
    return "shop" + std::to_string(i.param.shop) + "_menu" + std::to_string(i.param.menu);
}

// Cooks `d` from the cooking screen's start with the guide-following player until it is done
// (at most 30 minutes of game time); `watch` sets the player up first, and `everyFrame`, called
// after each frame, stops the run by answering false. The player's verdict: "ok", or why not
// followed by what it did.
inline std::string cookByGuides(engine::app::Harness& h, Game& game, const Dish& d,
                                const std::function<void(cook::GuidePlayer&)>& watch = {},
                                const std::function<bool()>& everyFrame = {}) {
    std::string result;
    cook::GuidePlayer player(
        [&game] { return &game; },
        [&h](engine::display::TouchPhase p, float x, float y) { h.app().touch(p, x, y); },
        [&result](bool ok, const std::string& why) { result = ok ? "ok" : why; }, true);
    if (watch) watch(player);
    // The skeletal clock runs every frame, as the game's root runs it.
    bool going = true;
    auto hook = h.app().addFrameEndHook([&player, &going, &everyFrame](bool) {
        engine::anim::WorldClock::shared().advanceElapsed();
        player.update();
        if (everyFrame && going) going = everyFrame();
    });
    auto& shops = manager::ShopMgr::getInstance();
    shops.nowShopId = d.shop;
    shops.nowMenuId = d.menu;
    game.screen("cook")->initialize();
    for (int f = 0; f < 60 * 60 * 30 && !player.finished() && going; f += 60) h.frames(60);
    h.app().removeFrameEndHook(hook);
    engine::anim::WorldClock::shared().clear();
    return result == "ok" ? result : result + " " + ::testing::PrintToString(player.log());
}

}  // namespace game::testing
