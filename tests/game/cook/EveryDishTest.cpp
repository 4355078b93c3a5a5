// Every one of the 66 dishes is cooked from its first step to its reward by the player that
// follows the guides: whatever a shop's scenes become, each stays finishable from the screen.
#include <algorithm>

#include "engine/anim/WorldClock.h"
#include "game/cook/GuidePlayer.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"

namespace game::testing {

class EveryDishTest : public ShellFixture, public ::testing::WithParamInterface<Dish> {};

TEST_P(EveryDishTest, TheGuidesAloneFinishIt) {
    const Dish d = GetParam();
    Game& game = makeGame();
    game.topInter().drawGame();
    // The skeletal clock, as the game runs it once the title is up (an egg breaks on it).
    game.addEventListener(engine::core::Event::ENTER_FRAME, [](engine::core::Event&) {
        engine::anim::WorldClock::shared().advanceElapsed();
    });
    // The name each running step gives itself, once a step.
    std::vector<std::string> ran;
    auto* screen = dynamic_cast<screens::InCook*>(game.screen("cook"));
    ASSERT_TRUE(screen);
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
        auto* c = screen->cookObj();
        auto* step = c ? c->nowScene() : nullptr;
        if (step && c->state() == cook::CookObj::State::Running &&
            (ran.empty() || ran.back() != step->stepName()))
            ran.push_back(step->stepName());
        return ran.size() <= expected.size() &&
               std::equal(ran.begin(), ran.end(), expected.begin());
    };
    EXPECT_EQ(cookByGuides(harness(), game, d, {}, onTrack), "ok");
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

INSTANTIATE_TEST_SUITE_P(AllMenus, EveryDishTest, ::testing::ValuesIn(everyDish()), dishName);

}  // namespace game::testing
