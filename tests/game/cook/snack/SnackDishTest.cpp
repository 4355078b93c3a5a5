// Every snack menu cooked through its real steps by the player that follows the guides.
#include <gtest/gtest.h>

#include "tests/game/cook/snack/SnackFixture.h"

namespace game::testing {

struct SnackDish {
    int menu;
    std::vector<std::string> steps;
};

class SnackDishTest : public SnackFixture, public ::testing::WithParamInterface<SnackDish> {};

TEST_P(SnackDishTest, ThePlayerCooksEveryStepToTheReward) {
    const auto& d = GetParam();
    cookSnack(d.menu, d.steps);
    play();
    for (const auto& name : d.steps)
        ASSERT_TRUE(until([&] { return running(name); }, 150))
            << name << " " << nowAct() << " " << ::testing::PrintToString(playerLog());
    ASSERT_TRUE(until([&] { return dishLines() == 1; }, 150))
        << nowAct() << " " << ::testing::PrintToString(playerLog());
    std::vector<std::string> ran;
    for (const auto& l : trace)
        if (l.rfind("step ", 0) == 0) ran.push_back(l.substr(5));
    EXPECT_EQ(ran, d.steps);
    EXPECT_EQ(playerResult, "");
}

// The step lists, typed here by hand: menu 0 rice cakes, 1 fried food, 2 sundae, 3 fish cake.
INSTANTIATE_TEST_SUITE_P(Menus, SnackDishTest,
                         ::testing::Values(SnackDish{0, {"F_1", "F_2", "F_3", "F_4", "F_5", "F_6"}},
                                           SnackDish{1, {"F_2", "F_7", "F_6"}},
                                           SnackDish{2, {"F_8", "F_9", "F_6"}},
                                           SnackDish{3, {"F_10", "F_4", "F_6"}}),
                         [](const auto& i) { return "menu" + std::to_string(i.param.menu); });

}  // namespace game::testing
