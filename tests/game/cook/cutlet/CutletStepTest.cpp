// The cutlet shop's steps on the cooking screen: whole dishes cooked by the guide-following
// player, and the rules each scene keeps, checked by touches.
#include <gtest/gtest.h>

#include <cmath>

#include "game/cook/Recipe_H/RecipeH_12.h"
#include "game/cook/Recipe_H/RecipeH_13.h"
#include "game/cook/Recipe_H/RecipeH_2.h"
#include "game/cook/Recipe_H/RecipeH_4.h"
#include "game/cook/Recipe_H/RecipeH_9.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class CutletStepTest : public BurgerFixture {
  protected:
    void cookCutlet(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 7;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    void tap(Point p) {
        harness().app().touch(TouchPhase::Began, p.x, p.y);
        frames(1);
        harness().app().touch(TouchPhase::Ended, p.x, p.y);
        frames(1);
    }
};

// The step lists of the four menus, as the catalogue gives them.
struct MenuCase {
    int menu;
    std::vector<std::string> steps;
};
const MenuCase MENUS[] = {
    {0, {"H_1", "H_2", "H_3", "H_4", "H_5", "H_6", "H_11", "H_12", "H_13"}},
    {1, {"H_1", "H_7", "H_2", "H_3", "H_4", "H_5", "H_11", "H_12", "H_13"}},
    {2, {"H_2", "H_3", "H_4", "H_5", "H_1", "H_8", "H_11", "H_12", "H_13"}},
    {3, {"H_1", "H_9", "H_2", "H_3", "H_4", "H_5", "H_10", "H_8", "H_11", "H_12", "H_13"}},
};

// One dish a test: a menu cooked by the player from its first step to its reward.
class CutletDishTest : public CutletStepTest, public ::testing::WithParamInterface<int> {};

TEST_P(CutletDishTest, ThePlayerCooksTheMenuThroughEveryStepToOneDish) {
    const auto& c = MENUS[GetParam()];
    cookCutlet(c.menu, c.steps);
    play();
    std::vector<std::string> seen;
    ASSERT_TRUE(until(
        [&] {
            if (auto* s = now(); s && (seen.empty() || seen.back() != s->stepName()))
                seen.push_back(s->stepName());
            return dishLines() == 1;
        },
        600))
        << (now() ? now()->stepName() : "-") << " " << nowAct() << " "
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(seen, c.steps);
    for (const auto& s : c.steps) EXPECT_FALSE(cook().registry()->getRecipe(s)->isStandIn()) << s;
}

INSTANTIATE_TEST_SUITE_P(Menus, CutletDishTest, ::testing::Values(0, 1, 2, 3));

TEST_F(CutletStepTest, TheFlatteningTapsCountOnlyTouchesBegunOnTheStep) {
    cookCutlet(3, {"H_9"});
    ASSERT_TRUE(until([&] { return nowAct() == "spread"; }, 2));
    auto* back = cook().backBtn();
    ASSERT_NE(back, nullptr);
    auto r = back->getBounds(nullptr);
    tap({r.x + r.width / 2, r.y + r.height / 2});  // the back button opens its question
    EXPECT_EQ(bar().count(), 0);
    auto& h9 = step<cook::RecipeH_9>("H_9");
    EXPECT_FLOAT_EQ(h9.pork->scaleX(), 1.f);
}

TEST_F(CutletStepTest, ThreeFlatteningTapsGrowTheMeatAndAFourthDoesNothing) {
    cookCutlet(3, {"H_9"});
    ASSERT_TRUE(until([&] { return nowAct() == "spread"; }, 2));
    auto& h9 = step<cook::RecipeH_9>("H_9");
    const float scales[] = {1.1f, 1.2f, 1.3f};
    for (int i = 0; i < 3; ++i) {
        tap({240, 650});
        EXPECT_NEAR(h9.pork->scaleX(), scales[i], 1e-5);
        EXPECT_NEAR(h9.porkW->alpha(), (i + 1) / 3.0, 1e-5);
        EXPECT_EQ(bar().count(), i + 1);
    }
    tap({240, 650});
    EXPECT_NEAR(h9.pork->scaleX(), 1.3f, 1e-5);
    EXPECT_EQ(bar().count(), 3);
}

TEST_F(CutletStepTest, TheTapHandComesBackHalfASecondAfterEachFlatteningTap) {
    cookCutlet(3, {"H_9"});
    ASSERT_TRUE(until([&] { return nowAct() == "spread"; }, 2));
    auto* hand = cook().touchGuide();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->visible());
    tap({240, 650});
    EXPECT_FALSE(hand->visible());
    wait(0.4);
    EXPECT_FALSE(hand->visible());
    // A tap before the hand is back cancels that showing; the hand comes 0.5 s after this one.
    tap({240, 650});
    wait(0.4);
    EXPECT_FALSE(hand->visible());
    wait(0.2);
    EXPECT_TRUE(hand->visible());
    tap({240, 650});
    wait(1.0);
    EXPECT_FALSE(hand->visible());
    EXPECT_NE(nowAct(), "spread");
}

// The salad bowls name every drag "addMat", as the player sees one kind of move, and each
// takes the next item of the menu.
struct SaladCase {
    int menu;
    std::string step;
    std::vector<std::string> acts;
};
class CutletSaladTest : public CutletStepTest, public ::testing::WithParamInterface<SaladCase> {};

TEST_P(CutletSaladTest, EveryDragIsAnAddMatTakingTheNextItem) {
    const auto& c = GetParam();
    cookCutlet(c.menu, {c.step});
    ASSERT_TRUE(until([&] { return !nowAct().empty(); }, 2));
    auto* k = dynamic_cast<cook::kit::KitStep*>(now());
    ASSERT_NE(k, nullptr);
    std::vector<std::string> acts{nowAct()};
    acts.insert(acts.end(), k->actions().begin(), k->actions().end());
    EXPECT_EQ(acts, c.acts);
    play();
    ASSERT_TRUE(until([&] { return dishLines() == 1; }, 60)) << nowAct();
}

INSTANTIATE_TEST_SUITE_P(
    Bowls, CutletSaladTest,
    ::testing::Values(
        SaladCase{2, "H_8", {"addMat", "addMat", "addMat", "addMat", "mayo", "cornMix"}},
        SaladCase{3, "H_8", {"addMat", "addMat", "addMat", "mayo", "onionMix"}},
        SaladCase{0, "H_12", {"addMat", "addMat", "addMat", "mayo"}}));

TEST_F(CutletStepTest, TheSaladBowlShowsEachItemsOwnLayer) {
    cookCutlet(0, {"H_12"});
    auto& h12 = step<cook::RecipeH_12>("H_12");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "mayo"; }, 30));
    for (auto* l : {h12.lettuce.get(), h12.cucumber.get(), h12.tomato.get()})
        EXPECT_TRUE(l->visible());
    EXPECT_FALSE(h12.mayo->visible());
}

TEST_F(CutletStepTest, TheCrumbsEndExactlyOpaqueAfterThreeTaps) {
    cookCutlet(0, {"H_4"});
    ASSERT_TRUE(until([&] { return nowAct() == "tap"; }, 2));
    auto& h4 = step<cook::RecipeH_4>("H_4");
    auto& piece = h4.tray.piece(0);
    auto r = piece.getBounds(nullptr);
    const Point at{r.x + r.width / 2, r.y + r.height / 2};
    tap(at);
    tap(at);
    EXPECT_NEAR(piece.endAlpha(), 2.0 / 3, 1e-9);
    EXPECT_NEAR(piece.startAlpha(), 1 - 2 * 0.8 / 3, 1e-9);
    tap(at);
    EXPECT_EQ(piece.endAlpha(), 1.0);
    EXPECT_EQ(bar().count(), 3);
    wait(0.4);
    EXPECT_NEAR(piece.startAlpha(), 0, 1e-9);
    ASSERT_TRUE(until([&] { return dishLines() == 1; }, 5));
}

TEST_F(CutletStepTest, TheSeasoningBubbleSaysFryingPowderInEveryLanguage) {
    EXPECT_EQ(cook::RecipeH_2::bubble("ko"), "튀김가루를\n입히자!");
    EXPECT_EQ(cook::RecipeH_2::bubble("en"), "Let's add\n the frying powder.");
    const auto ja = cook::RecipeH_2::bubble("ja");
    EXPECT_EQ(ja.find("フライパン"), std::string::npos);
    EXPECT_NE(ja.find("粉"), std::string::npos);
}

TEST(CutletPlating, ADropLandsOnlyStrictlyNearerThan150) {
    struct Case {
        Point at;
        bool lands;
    } cases[] = {
        {{400, 350}, false},    // an item tapped where it starts: about 188.7
        {{380, 410}, true},     // the ladle where it starts: about 145.6
        {{390, 450}, false},    // exactly 150
        {{389.9f, 450}, true},  // 149.9
        {{240, 450}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cook::RecipeH_13::lands(c.at), c.lands) << c.at.x << "," << c.at.y;
}

TEST(CutletPlating, EachMenuDragsItsItemsAndTheSameSecondOne) {
    const std::array<int, 3> want[] = {{0, 1, 2}, {3, 1, 4}, {5, 1, 6}, {7, 1, 8}};
    const int ladle[] = {0, 1, 2, 0};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(cook::RecipeH_13::matArr(m), want[m]) << m;
        EXPECT_EQ(cook::RecipeH_13::ladleFrame(m), ladle[m]) << m;
    }
}

}  // namespace game::testing
