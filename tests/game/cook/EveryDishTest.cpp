// Every one of the 66 dishes is cooked from its first step to its reward by the player that
// follows the guides: whatever a shop's scenes become, each stays finishable from the screen.
#include "engine/anim/WorldClock.h"
#include "game/cook/GuidePlayer.h"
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
    EXPECT_EQ(cookByGuides(harness(), game, d), "ok");
    EXPECT_EQ(manager::ShopMgr::getInstance().getMadeMenuNum(d.shop, d.menu), 1);
    int dishes = 0;
    for (const auto& l : trace) dishes += l.rfind("dish ", 0) == 0;
    EXPECT_EQ(dishes, 1);
}

INSTANTIATE_TEST_SUITE_P(AllMenus, EveryDishTest, ::testing::ValuesIn(everyDish()), dishName);

}  // namespace game::testing
