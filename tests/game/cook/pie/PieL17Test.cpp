// The pie's plating: the slice zoomed in, the menu's topping, the buttons.
#include <gtest/gtest.h>

#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

class PieL17Test : public PieFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PieL17Test, EveryMenuIsPlatedToTheReward) {
    const int menu = GetParam();
    cookPie(menu, {"L_17"});
    play();
    ASSERT_TRUE(until([&] { return cook().rewardPaid(); }, 60))
        << ::testing::PrintToString(playerLog());
}

INSTANTIATE_TEST_SUITE_P(Menus, PieL17Test, ::testing::Range(0, 6));

}  // namespace game::testing
