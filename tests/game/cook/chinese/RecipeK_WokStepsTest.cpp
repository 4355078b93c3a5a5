// The wok, fry and sauce steps of the chinese restaurant cooked by the guide-following player,
// and left at every kind of moment.
#include <gtest/gtest.h>

#include "game/cook/ProgressObj.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

// The steps serve twice: as the list to cook and as the order expected to be seen.
struct WokCase {
    int menu;
    std::vector<std::string> steps;
};

class RecipeK_WokDishTest : public ChineseWokFixture,
                            public ::testing::WithParamInterface<WokCase> {};

TEST_P(RecipeK_WokDishTest, ThePlayerCooksEveryStepToTheDish) {
    const auto& c = GetParam();
    cookChinese(c.menu, c.steps);
    play();
    std::vector<std::string> seen;
    ASSERT_TRUE(until(
        [&] {
            // Runs at every poll and adds a name only when it differs from the last, so a step
            // polled many times is listed once. The null check covers moments when no step is
            // current.
            if (auto* s = now(); s && (seen.empty() || seen.back() != s->stepName()))
                seen.push_back(s->stepName());
            return dishLines() == 1;
        },
        400))
        << (now() ? now()->stepName() : "-") << " " << nowAct() << " "
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(seen, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Blocks, RecipeK_WokDishTest,
                         ::testing::Values(WokCase{0, {"K_5", "K_7", "K_15"}},
                                           WokCase{5, {"K_13", "K_14", "K_10", "K_15"}}));

struct WokLeave {
    int menu;
    const char* step;
    // Seconds from the start of cooking, with the player at work, until the screen is left.
    double at;
};
class RecipeK_WokLeaveTest : public ChineseWokFixture,
                             public ::testing::WithParamInterface<WokLeave> {};

TEST_P(RecipeK_WokLeaveTest, NothingRunsAfterTheScreenIsLeft) {
    const WokLeave l = GetParam();
    cookChinese(l.menu, {l.step, "K_15"});
    play();
    wait(l.at);
    // Read before leaving, to compare with later; 0 stands in when there is no bar.
    const int bar0 = cook::ProgressObj::current() ? cook::ProgressObj::current()->count() : 0;
    // The screen goes while the player is still at work, so leaving can fall in the middle of a
    // touch.
    cook().disposeTemporarily();
    stopPlayer();
    // Sounds made before leaving are dropped; the six seconds that follow give leftover timers
    // time to show themselves.
    manager::SoundMgr::getInstance().clearLog();
    wait(6);
    EXPECT_EQ(dishLines(), 0);
    EXPECT_FALSE(cook().rewardPaid());
    EXPECT_EQ(sounds("HOOK"), 0);  // no roast or stir tick
    EXPECT_EQ(sounds(manager::SOUND_PICK_LETTUCE0), 0);
    if (auto bar = cook::ProgressObj::current()) {
        EXPECT_EQ(bar->count(), bar0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, RecipeK_WokLeaveTest,
    ::testing::Values(WokLeave{0, "K_5", 0.4}, WokLeave{0, "K_5", 3}, WokLeave{0, "K_5", 12},
                      WokLeave{0, "K_5", 25}, WokLeave{0, "K_5", 45}, WokLeave{0, "K_5", 60},
                      WokLeave{0, "K_7", 1.6}, WokLeave{0, "K_7", 12}, WokLeave{0, "K_7", 30},
                      WokLeave{0, "K_7", 50}, WokLeave{5, "K_10", 2}, WokLeave{5, "K_10", 10},
                      WokLeave{5, "K_10", 30}, WokLeave{2, "K_13", 1}, WokLeave{2, "K_13", 9},
                      WokLeave{2, "K_13", 13}, WokLeave{2, "K_14", 4}, WokLeave{2, "K_14", 20},
                      WokLeave{2, "K_14", 40}),
    [](const ::testing::TestParamInfo<WokLeave>& i) {
        // Test names may hold only letters, digits and underscores, so the time is written in
        // tenths: K_7 left at 1.6 becomes K_7_menu0_at16. Two cases of one step and menu must
        // differ by at least a tenth, or their names would clash.
        std::string at = std::to_string(static_cast<int>(i.param.at * 10));
        return std::string(i.param.step) + "_menu" + std::to_string(i.param.menu) + "_at" + at;
    });

}  // namespace game::testing
