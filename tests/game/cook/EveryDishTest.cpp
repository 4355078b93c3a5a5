// Every one of the 66 dishes is cooked from its first step to its reward by the player that
// follows the guides: whatever a shop's scenes become, each stays finishable from the screen.
#include <algorithm>

#include "engine/anim/WorldClock.h"
#include "game/cook/GuidePlayer.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

struct Dish {
    int shop, menu;
};

class EveryDishTest : public ShellFixture, public ::testing::WithParamInterface<Dish> {};

TEST_P(EveryDishTest, TheGuidesAloneFinishIt) {
    const Dish d = GetParam();
    Game& game = makeGame();
    game.topInter().drawGame();
    // The skeletal clock, as the game runs it once the title is up (an egg breaks on it).
    game.addEventListener(engine::core::Event::ENTER_FRAME, [](engine::core::Event&) {
        engine::anim::WorldClock::shared().advanceElapsed();
    });
    std::string result;
    cook::GuidePlayer player(
        [&game] { return &game; },
        [this](engine::display::TouchPhase p, float x, float y) { harness().app().touch(p, x, y); },
        [&result](bool ok, const std::string& why) { result = ok ? "ok" : why; }, true);
    // The name each running step gives itself, once a step.
    std::vector<std::string> ran;
    auto* screen = dynamic_cast<screens::InCook*>(game.screen("cook"));
    ASSERT_TRUE(screen);
    // The skeletal clock runs every frame, as the game's root runs it.
    auto hook = harness().app().addFrameEndHook([&player, &ran, screen](bool) {
        engine::anim::WorldClock::shared().advanceElapsed();
        player.update();
        auto* c = screen->cookObj();
        auto* step = c ? c->nowScene() : nullptr;
        if (step && c->state() == cook::CookObj::State::Running &&
            (ran.empty() || ran.back() != step->stepName()))
            ran.push_back(step->stepName());
    });
    auto& shops = manager::ShopMgr::getInstance();
    // The steps the menu runs: a step without a maker is skipped and one made by another's
    // maker gives another name. The side-dish choice inserts its first card's pair.
    std::vector<std::string> expected;
    for (const auto& name : shops.getRecipeByMenu(d.shop, d.menu)) {
        expected.push_back(name);
        if (name == "E_7") expected.insert(expected.end(), {"E_8", "E_9"});
    }
    // The run stops as soon as a step other than the menu's next one has run.
    auto onTrack = [&] {
        return ran.size() <= expected.size() &&
               std::equal(ran.begin(), ran.end(), expected.begin());
    };
    shops.nowShopId = d.shop;
    shops.nowMenuId = d.menu;
    game.screen("cook")->initialize();
    for (int f = 0; f < 60 * 60 * 30 && !player.finished() && onTrack(); f += 60) frames(60);
    harness().app().removeFrameEndHook(hook);
    engine::anim::WorldClock::shared().clear();
    EXPECT_EQ(result, "ok") << ::testing::PrintToString(player.log());
    // Every step of the menu ran, in order, each its own scene.
    std::vector<std::string> traced;
    for (const auto& l : trace)
        if (l.rfind("step ", 0) == 0) traced.push_back(l.substr(5));
    EXPECT_EQ(traced, expected);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(shops.getMadeMenuNum(d.shop, d.menu), 1);
    int dishes = 0;
    for (const auto& l : trace) dishes += l.rfind("dish ", 0) == 0;
    EXPECT_EQ(dishes, 1);
}

std::vector<Dish> everyDish() {
    std::vector<Dish> all;
    auto& shops = manager::ShopMgr::getInstance();
    for (int s = 0; s < manager::ShopMgr::SHOP_MAX_NUM; ++s)
        for (int m = 0; m < shops.getMenuNumByShop(s); ++m) all.push_back({s, m});
    return all;
}

INSTANTIATE_TEST_SUITE_P(AllMenus, EveryDishTest, ::testing::ValuesIn(everyDish()),
                         [](const ::testing::TestParamInfo<Dish>& i) {
                             return "shop" + std::to_string(i.param.shop) + "_menu" +
                                    std::to_string(i.param.menu);
                         });

}  // namespace game::testing
