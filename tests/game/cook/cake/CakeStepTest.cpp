// The cake shop's steps on the cooking screen: the rules each scene keeps, checked by touches
// (or by the player that follows the guides where only the outcome matters).
#include <gtest/gtest.h>

#include "game/cook/Recipe_J/RecipeJ_13.h"
#include "game/cook/Recipe_J/RecipeJ_5.h"
#include "game/cook/Recipe_J/RecipeJ_6.h"
#include "game/cook/Recipe_J/RecipeJ_7.h"
#include "game/cook/Recipe_J/RecipeJ_9.h"
#include "game/cook/ani/CustomAni.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class CakeStepTest : public BurgerFixture {
  protected:
    void cake(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 9;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    void touch(TouchPhase p, Point at) {
        harness().app().touch(p, at.x, at.y);
        frames(1);
    }
    void stroke(Point from, Point by, int moves) {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i)
            touch(TouchPhase::Moved, {from.x + by.x * i, from.y + by.y * i});
    }
};

TEST_F(CakeStepTest, TheCutterRunsOnlyWhileAVerticalStrokeHoldsAndIgnoresTheBackButton) {
    cake(0, {"J_5", "J_6"});
    auto& j5 = step<cook::RecipeJ_5>("J_5");
    wait(0.6);
    ASSERT_EQ(j5.nowAct(), "cut");
    EXPECT_TRUE(j5.line->visible());
    // Horizontal moves of 1 px or less vertically never start it.
    stroke({150, 650}, {10, 1}, 8);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::NOT_STARTED);
    touch(TouchPhase::Ended, {230, 658});
    // A vertical move starts it; held still, it keeps going; lifting pauses it.
    stroke({240, 650}, {0, 2}, 1);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    touch(TouchPhase::Ended, {240, 652});
    stroke({240, 650}, {0, -2}, 1);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::RUNNING);
    touch(TouchPhase::Ended, {240, 648});
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    EXPECT_EQ(j5.nowAct(), "cut");
    // A stroke begun on the back button never counts, through all of its phases.
    auto b = cook().backBtn()->getBounds(nullptr);
    stroke({b.x + b.width / 2, b.y + b.height / 2}, {0, 8}, 6);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    touch(TouchPhase::Moved, {400, 700});
    touch(TouchPhase::Ended, {400, 700});
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    // Held down long enough the cutter reaches its end: the line goes and the layers part.
    stroke({240, 650}, {0, 3}, 1);
    const float lowerX = j5.lower->x(), upperX = j5.upper->x();
    wait(3);
    EXPECT_FALSE(j5.line->visible());
    EXPECT_FLOAT_EQ(j5.lower->x(), lowerX - 40);
    EXPECT_FLOAT_EQ(j5.upper->x(), upperX + 50);
    touch(TouchPhase::Ended, {240, 653});
}

struct LayerCase {
    int menu;
    std::vector<std::string> acts;
    int sponge;
};
class CakeLayersTest : public CakeStepTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CakeLayersTest, TheLayersFollowTheMenuAndTheSceneMovesOnWithoutAPause) {
    const auto& c = GetParam();
    cake(c.menu, {"J_6", "J_7"});
    auto& j6 = step<cook::RecipeJ_6>("J_6");
    std::vector<std::string> acts;
    if (!j6.nowAct().empty()) acts.push_back(j6.nowAct());
    for (const auto& a : j6.actions()) acts.push_back(a);
    EXPECT_EQ(acts, c.acts);
    EXPECT_EQ(j6.bottom->currentFrame(), c.sponge);
    EXPECT_EQ(j6.carried->currentFrame(), c.sponge);
    EXPECT_EQ(j6.cream->currentFrame(), c.menu);
    play();
    ASSERT_TRUE(until([&] { return running("J_7"); }, 120))
        << ::testing::PrintToString(playerLog());
    EXPECT_TRUE(j6.top->visible());
    EXPECT_EQ(j6.smallTop->visible(), c.menu >= 3);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, CakeLayersTest,
    ::testing::Values(LayerCase{0, {"cream", "addMatT"}, 0}, LayerCase{2, {"cream", "addMatT"}, 2},
                      LayerCase{3, {"cream", "addMatT", "addMatSB", "creamS", "addMatST"}, 0},
                      LayerCase{4, {"cream", "addMatT", "addMatSB", "creamS", "addMatST"}, 3}));

class CakePlatingTest : public CakeStepTest, public ::testing::WithParamInterface<int> {};

// Every entry of the menu's list is revealed by its plan, then the topper and the buttons.
TEST_P(CakePlatingTest, EveryEntryOfTheMenusListIsRevealedByItsPlan) {
    const int menu = GetParam();
    const size_t count[] = {14, 7, 4, 14, 10, 18};
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    ASSERT_EQ(j13.shown.size(), count[menu]);
    for (auto& e : j13.shown) EXPECT_FALSE(e->visible());
    play();
    ASSERT_TRUE(until([&] { return j13.nowAct() == "showBtn" && j13.comBtn->visible(); }, 120))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    EXPECT_EQ(j13.idx(), static_cast<int>(count[menu]));
    for (auto& e : j13.shown) EXPECT_TRUE(e->visible());
    EXPECT_TRUE(j13.topper->visible());
    EXPECT_FLOAT_EQ(j13.topper->y(), menu < 3 ? 430 : 355);
}

INSTANTIATE_TEST_SUITE_P(Menus, CakePlatingTest, ::testing::Range(0, 6));

TEST_F(CakeStepTest, TheSecondToppingOfMenuZeroLaysThreePictures) {
    cake(0, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    play();
    ASSERT_TRUE(until([&] { return j13.idx() >= 2; }, 60));
    ASSERT_TRUE(until([&] { return j13.idx() > 2; }, 60));
    EXPECT_EQ(j13.idx(), 5);
    EXPECT_TRUE(j13.shown[4]->visible());
    EXPECT_FALSE(j13.shown[5]->visible());
}

TEST_F(CakeStepTest, TheSweetPotatoesAreSteamedAndTakenOutByThePlayer) {
    cake(3, {"J_9", "J_4"});
    auto& j9 = step<cook::RecipeJ_9>("J_9");
    EXPECT_EQ(j9.steamer->x(), 240);
    play();
    ASSERT_TRUE(until([&] { return running("J_4"); }, 120))
        << ::testing::PrintToString(playerLog());
}

}  // namespace game::testing
