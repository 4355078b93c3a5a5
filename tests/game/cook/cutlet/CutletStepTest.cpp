// The cutlet shop's steps on the cooking screen: whole dishes cooked by the guide-following
// player, and the rules each scene keeps, checked by touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/Assets.h"
#include "game/cook/Recipe_H/RecipeH_12.h"
#include "game/cook/Recipe_H/RecipeH_13.h"
#include "game/cook/Recipe_H/RecipeH_2.h"
#include "game/cook/Recipe_H/RecipeH_3.h"
#include "game/cook/Recipe_H/RecipeH_4.h"
#include "game/cook/Recipe_H/RecipeH_5.h"
#include "game/cook/Recipe_H/RecipeH_6.h"
#include "game/cook/Recipe_H/RecipeH_7.h"
#include "game/cook/Recipe_H/RecipeH_8.h"
#include "game/cook/Recipe_H/RecipeH_9.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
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
    void touch(TouchPhase phase, Point p) {
        harness().app().touch(phase, p.x, p.y);
        frames(1);
    }
    // A finger down at `from`, moved straight to `to` and lifted there, a frame a touch.
    void drag(Point from, Point to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }
    // The player cooks until `name` runs `act`; then the test's own touches, once what the
    // action offers has slid in (0.4 s).
    ::testing::AssertionResult playTo(const std::string& name, const std::string& act,
                                      double seconds) {
        play();
        const bool ok = until([&] { return running(name) && nowAct() == act; }, seconds);
        const auto log = playerLog();
        stopPlayer();
        wait(0.4);
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << ::testing::PrintToString(log);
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

// Flattened to its full size the meat still lies on the bamboo mat, clear of its edges, and
// under the flattened picture that fades in over it.
TEST_F(CutletStepTest, TheFlattenedMeatStaysOnTheMat) {
    cookCutlet(3, {"H_9"});
    ASSERT_TRUE(until([&] { return nowAct() == "spread"; }, 2));
    auto& h9 = step<cook::RecipeH_9>("H_9");
    for (int i = 0; i < 3; ++i) tap({240, 650});
    ASSERT_NEAR(h9.pork->scaleX(), 1.3f, 1e-5);
    auto painted = [](const engine::display::Image& o) {
        const auto p = pixels::opaqueBox(*Assets::getAtlasCook(7), o.frame());
        const auto a = o.localToGlobal({p.x, p.y});
        const auto z = o.localToGlobal({p.x + p.width, p.y + p.height});
        return engine::Rect{a.x, a.y, z.x - a.x, z.y - a.y};
    };
    const auto mat = painted(*h9.bamboo), meat = painted(*h9.pork), flat = painted(*h9.porkW);
    ASSERT_FALSE(meat.empty());
    for (const auto& [name, r] : {std::pair{"meat", meat}, std::pair{"flattened meat", flat}}) {
        EXPECT_GE(r.left(), mat.left() + 4) << name;
        EXPECT_GE(r.top(), mat.top() + 4) << name;
        EXPECT_LE(r.right(), mat.right() - 4) << name;
        EXPECT_LE(r.bottom(), mat.bottom() - 4) << name;
    }
    EXPECT_GE(meat.left(), flat.left());
    EXPECT_LE(meat.right(), flat.right());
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

// The egg dip's lift: a release with the cutlet at x 150 drops it back into the bowl, the dip
// shown again and the guide back; a new touch-down on the bowl lifts it again, and at 149 it
// comes out.
TEST_F(CutletStepTest, TheDippedCutletComesOutOnlyLeftOf150AndCanBeLiftedAgain) {
    cookCutlet(0, {"H_3", "H_4"});
    ASSERT_TRUE(playTo("H_3", "removeMat", 60));
    auto& h3 = step<cook::RecipeH_3>("H_3");
    auto& item = *h3.removeMat->item;
    auto& dip = *h3.dipWindows[0];
    const auto bowl = h3.bowlB->getBounds(nullptr);
    const Point at{bowl.x + bowl.width / 2, bowl.y + bowl.height / 2};
    auto lift = [&](float x) {
        touch(TouchPhase::Began, at);
        EXPECT_TRUE(item.visible());
        EXPECT_FALSE(dip.visible());
        touch(TouchPhase::Moved, {(at.x + x) / 2, at.y});
        touch(TouchPhase::Moved, {x, at.y});
        EXPECT_FLOAT_EQ(cook::kit::KitStep::stagePos(item).x, x);
        touch(TouchPhase::Ended, {x, at.y});
    };
    lift(150);
    EXPECT_FALSE(item.visible());
    EXPECT_TRUE(dip.visible());
    EXPECT_EQ(nowAct(), "removeMat");
    wait(0.5);
    EXPECT_EQ(nowAct(), "removeMat");
    lift(149);
    EXPECT_TRUE(item.visible());
    EXPECT_FALSE(dip.visible());
    wait(0.25);
    EXPECT_FLOAT_EQ(item.x(), 70);
    EXPECT_FLOAT_EQ(item.y(), 400);
    EXPECT_TRUE(until([&] { return cook().state() == cook::CookObj::State::Clearing; }, 2));
}

// The pork cutlet's side in the pan: the raw item let go with its centre just right of the pan
// misses and the hand comes back at (290,430); once fried, a touch on the pan let go without a
// move is judged where it was: at x 100 the pieces come back, at 99 the food comes out, the
// drop's frying loop stops and the oil's sizzle goes on.
TEST_F(CutletStepTest, TheFryingPanJudgesItsDropAndItsLiftAtTheirEdges) {
    cookCutlet(0, {"H_6", "H_11"});
    ASSERT_TRUE(playTo("H_6", "addMat", 30));
    auto& h6 = step<cook::RecipeH_6>("H_6");
    auto& item = *h6.vMat;
    const auto pan = h6.pan->getBounds(nullptr);
    const auto from = cook::kit::KitStep::stagePos(item);
    drag(from, {pan.x + pan.width + 1, pan.y + pan.height / 2});
    EXPECT_EQ(h6.addMat->misses(), 1);
    wait(0.3);
    EXPECT_TRUE(cook().dragGuide()->visible());
    EXPECT_FLOAT_EQ(cook().dragGuide()->x(), 290);
    EXPECT_FLOAT_EQ(cook().dragGuide()->y(), 430);
    // Into the pan by hand: the guide-following player takes that hand for the item's place.
    drag(cook::kit::KitStep::stagePos(item), {pan.x + pan.width / 2, pan.y + pan.height / 2});
    EXPECT_FALSE(item.visible());
    ASSERT_TRUE(playTo("H_6", "removeMat", 30));
    auto* food = h6.removeMat->item.get();
    const float y = pan.y + pan.height / 2;
    tap({100, y});
    EXPECT_FALSE(food->visible());
    for (auto& p : h6.vTRoast) EXPECT_TRUE(p->visible());
    EXPECT_EQ(nowAct(), "removeMat");
    EXPECT_EQ(cook().soundClass(), manager::SOUND_FRYPAN_OIL1);
    tap({99, y});
    EXPECT_TRUE(food->visible());
    EXPECT_NE(cook().soundClass(), manager::SOUND_FRYPAN_OIL1);
    EXPECT_GT(cook().keptChannels(), 0u);  // the oil's sizzle
    EXPECT_TRUE(until([&] { return cook().state() == cook::CookObj::State::Clearing; }, 2));
}

class CutletFryTest : public CutletStepTest, public ::testing::WithParamInterface<int> {};

// The menu's cutlet fries by itself: a tick a frame, each 0.01 more of the fried look, exactly
// 100 of them, with no touch, and the lift follows half a second after the last.
TEST_P(CutletFryTest, TheCutletFriesAHundredTicksByItself) {
    const int menu = GetParam();
    cookCutlet(menu, {"H_5", "H_13"});
    play();
    ASSERT_TRUE(until([&] { return running("H_5") && nowAct() == "fryfMat"; }, 40))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    auto& h5 = step<cook::RecipeH_5>("H_5");
    auto& piece = h5.frying();
    EXPECT_EQ(&piece, h5.fryMats[static_cast<size_t>(menu)].get());
    EXPECT_EQ(bar().total(), 100);
    int frame = 0, full = -1;
    ASSERT_TRUE(until(
        [&] {
            ++frame;
            EXPECT_NEAR(piece.endAlpha(), bar().count() / 100.0, 1e-9);
            if (full < 0 && bar().count() == 100) full = frame;
            return nowAct() == "removeMat";
        },
        5));
    EXPECT_EQ(bar().count(), 100);
    EXPECT_NEAR(piece.endAlpha(), 1, 1e-9);
    EXPECT_NEAR(full / 60.0, 100 / 60.0, 3.0 / 60);
    EXPECT_NEAR((frame - full) / 60.0, 0.5, 2.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(Menus, CutletFryTest, ::testing::Values(0, 1, 2, 3));

struct SaladMix {
    int menu;
    std::vector<size_t> layers;  // the menu's items in the bowl
    bool fades;                  // the onion mix fades them and the mayonnaise
};
class CutletSaladMixTest : public CutletStepTest, public ::testing::WithParamInterface<SaladMix> {};

// The salad's mix shows by the tick count over 200; the onion mix takes 0.01 a tick off the
// onion, cucumber, egg and mayonnaise, gone from the 100th tick on, the corn mix leaves its
// pieces as they are.
TEST_P(CutletSaladMixTest, TheMixCoversThePiecesOrLeavesThemBeneath) {
    const auto& c = GetParam();
    cookCutlet(c.menu, {"H_8", "H_11"});
    auto& h8 = step<cook::RecipeH_8>("H_8");
    auto* mixed = c.fades ? h8.onionMix.get() : h8.cornMix.get();
    const char* act = c.fades ? "onionMix" : "cornMix";
    play();
    int checked = 0;
    ASSERT_TRUE(until(
        [&] {
            const int t = h8.mix->ticks();
            if (nowAct() == act && t > 0) {
                EXPECT_NEAR(mixed->alpha(), (t - 1) / 200.0, 1e-6);
                const double left = c.fades ? std::max(0.0, 1 - 0.01 * t) : 1.0;
                for (size_t i : c.layers) EXPECT_NEAR(h8.inBowl[i]->alpha(), left, 1e-5) << i;
                EXPECT_NEAR(h8.mayo->alpha(), left, 1e-5);
                ++checked;
            }
            return cook().state() == cook::CookObj::State::Clearing;
        },
        90))
        << ::testing::PrintToString(playerLog());
    EXPECT_GT(checked, 20);
    EXPECT_EQ(h8.mix->ticks(), 200);
    for (size_t i : c.layers) EXPECT_TRUE(h8.inBowl[i]->visible()) << i;
}

INSTANTIATE_TEST_SUITE_P(Menus, CutletSaladMixTest,
                         ::testing::Values(SaladMix{2, {0, 1, 2, 3}, false},
                                           SaladMix{3, {4, 5, 6}, true}));

// The curry pot's shut lid sits on the pot's rim (its opening the top 60 px), not inside it.
TEST_F(CutletStepTest, TheCurryPotsLidRestsOnItsRim) {
    cookCutlet(1, {"H_7", "H_2"});
    auto& h7 = step<cook::RecipeH_7>("H_7");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "open"; }, 90));
    stopPlayer();
    wait(0.4);
    ASSERT_TRUE(h7.lid->visible());
    EXPECT_TRUE(sight::restsOnRim(*h7.lid, *h7.vessel, sight::POT_RIM));
}

TEST_F(CutletStepTest, TheSeasoningBubbleSaysFryingPowderInEveryLanguage) {
    EXPECT_EQ(cook::RecipeH_2::bubble("ko"), "튀김가루를\n입히자!");
    EXPECT_EQ(cook::RecipeH_2::bubble("en"), "Let's add\n the frying powder.");
    const auto ja = cook::RecipeH_2::bubble("ja");
    EXPECT_EQ(ja.find("フライパン"), std::string::npos);
    EXPECT_NE(ja.find("粉"), std::string::npos);
}

// The plating's drops, dragged with the finger: the item (and the ladle) lands when its centre
// at the release lies strictly nearer than 150 to (240,450); a tap on the item where it starts
// (about 188.7) misses, a tap on the ladle where it starts (about 145.6) pours.
struct PlatingDrop {
    const char* act;
    Point centre;  // the dragged thing's centre at the release
    bool lands;
};
class CutletPlatingDropTest : public CutletStepTest,
                              public ::testing::WithParamInterface<PlatingDrop> {};

TEST_P(CutletPlatingDropTest, ItLandsOnlyStrictlyNearerThan150) {
    const PlatingDrop d = GetParam();
    cookCutlet(0, {"H_13"});
    auto& h13 = step<cook::RecipeH_13>("H_13");
    if (std::string(d.act) == "ladle") {
        play();
        ASSERT_TRUE(until([&] { return nowAct() == "ladle"; }, 20));
        stopPlayer();
    } else {
        ASSERT_TRUE(until([&] { return nowAct() == "addMat"; }, 2));
    }
    auto* action = std::string(d.act) == "ladle" ? h13.ladle.get() : h13.addMat.get();
    wait(0.7);  // slid in, taking touches
    const auto item = action->item;
    const auto from = cook::kit::KitStep::stagePos(*item);
    ASSERT_NEAR(from.x, d.act == std::string("ladle") ? 380 : 400, 1e-3);
    harness().app().touch(TouchPhase::Began, from.x, from.y);
    frames(1);
    // The item moves by the finger's movement: the finger ends where its centre is to be.
    const Point to = d.centre;
    harness().app().touch(TouchPhase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
    frames(1);
    harness().app().touch(TouchPhase::Moved, to.x, to.y);
    frames(1);
    const auto at = cook::kit::KitStep::stagePos(*item);
    EXPECT_NEAR(at.x, d.centre.x, 1e-3);
    EXPECT_NEAR(at.y, d.centre.y, 1e-3);
    harness().app().touch(TouchPhase::Ended, to.x, to.y);
    frames(1);
    EXPECT_EQ(action->misses(), d.lands ? 0 : 1);
    if (d.act == std::string("ladle")) {
        wait(2.5);  // the pour, the steam, then the buttons
        EXPECT_EQ(nowAct() == "showBtn", d.lands) << nowAct();
    } else {
        EXPECT_EQ(item->visible(), !d.lands);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, CutletPlatingDropTest,
    ::testing::Values(PlatingDrop{"addMat", {400, 350}, false},  // about 188.7: a tap
                      PlatingDrop{"addMat", {390, 450}, false},  // exactly 150
                      PlatingDrop{"addMat", {240, 600}, false},  // exactly 150, below
                      PlatingDrop{"addMat", {389, 450}, true},   // 149
                      PlatingDrop{"addMat", {330, 330}, false},  // exactly 150: 90 and 120
                      PlatingDrop{"addMat", {240, 450}, true},
                      PlatingDrop{"ladle", {380, 410}, true},   // about 145.6: a tap
                      PlatingDrop{"ladle", {240, 300}, false},  // exactly 150, above
                      PlatingDrop{"ladle", {240, 301}, true}),  // 149
    [](const ::testing::TestParamInfo<PlatingDrop>& i) {
        return std::string(i.param.act) + "_" + std::to_string(static_cast<int>(i.param.centre.x)) +
               "_" + std::to_string(static_cast<int>(i.param.centre.y));
    });

}  // namespace game::testing
