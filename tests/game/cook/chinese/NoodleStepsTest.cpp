// The noodle block of the Chinese restaurant: the dough rolled, pressed through the machine
// and cut, then boiled and lifted out of the pan.
#include <gtest/gtest.h>

#include <cmath>

#include "game/cook/Recipe_K/ChineseTexts.h"
#include "game/cook/Recipe_K/RecipeK_1.h"
#include "game/cook/Recipe_K/RecipeK_2.h"
#include "game/cook/Recipe_K/RecipeK_3.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/AutoCookAction.h"
#include "tests/game/cook/chinese/NoodleBowlPlateFixture.h"

namespace game::testing {

using cook::CookObj;
using State = CookObj::State;

// Common base of the machine and pan fixtures below, which add their own ways of reaching a given
// moment.
class NoodleStepsTest : public NoodleBowlPlateFixture {};

constexpr double DEG = 3.14159265358979323846 / 180;

// The axis of a stroke is fixed from the movement of its first frames: a sum dominating
// threefold, else a diagonal when both sums pass 1 in size, else upright.
TEST_F(NoodleStepsTest, TheRollingPinTakesTheAxisOfEachStrokesFirstMovement) {
    cookChinese(0, {"K_1", "K_2"});
    auto& k1 = step<cook::RecipeK_1>("K_1");
    ASSERT_TRUE(untilAct("roll", 2));
    wait(0.35);
    struct Case {
        float dx, dy;
        int axis;
        double deg;
    } cases[] = {{10, 2, 1, 90}, {6, -4, 2, 45}, {6, 4, 3, -45}, {1, 2, 0, 0}, {0, 0, 0, 0}};
    // Counts the moves really sent: the last case only touches and lifts, so five strokes give
    // four moves.
    int moves = 0;
    // 10 against 2 is more than threefold, so axis 1; 6 against 4 is not, but both pass 1, so a
    // diagonal, whose side follows from whether the signs differ (axis 2) or agree (axis 3). With
    // 1 and 2 neither rule holds, as 1 does not pass 1, and the pin stays upright.
    for (const auto& c : cases) {
        harness().down(240, 535);
        if (c.dx != 0 || c.dy != 0) {
            harness().move(240 + c.dx, 535 + c.dy);
            ++moves;
        }
        // The finger stays down over these frames, so the axis is read within the stroke and not
        // after its release.
        frames(3);
        EXPECT_EQ(k1.axis(), c.axis) << c.dx << "," << c.dy;
        EXPECT_NEAR(k1.pin->rotation(), c.deg * DEG, 1e-5) << c.dx << "," << c.dy;
        harness().up(240 + c.dx, 535 + c.dy);
    }
    // The count runs on across strokes; lifting the finger does not reset it.
    EXPECT_EQ(k1.moves(), moves);
    EXPECT_EQ(bar().count(), moves);
}

TEST_F(NoodleStepsTest, NinetyMovesRollTheDoughAndTheMachineFollowsWithoutTheClearEffect) {
    cookChinese(0, {"K_1", "K_2"});
    auto& k1 = step<cook::RecipeK_1>("K_1");
    ASSERT_TRUE(untilAct("roll", 2));
    EXPECT_EQ(bar().total(), 90);
    wait(0.35);
    harness().down(240, 535);
    // The y alternates between 536 and 540, so each move differs from the one before it. The
    // second loop goes on from i = 29 to keep that alternation, which makes 89 moves in all, one
    // short of the total.
    for (int i = 0; i < 29; ++i) harness().move(240, 536 + (i % 2) * 4);
    EXPECT_NEAR(k1.dough->scaleX(), 0.99f, 1e-4);
    for (int i = 29; i < 89; ++i) harness().move(240, 536 + (i % 2) * 4);
    // The finished dough is already fully opaque after move 89, before the move that fills the
    // bar.
    EXPECT_NEAR(k1.doughEnd->alpha(), 1.f, 1e-4);
    harness().move(240, 530);
    EXPECT_EQ(k1.moves(), 90);
    EXPECT_EQ(bar().count(), 90);
    harness().move(240, 540);  // later moves of the stroke count for nothing
    EXPECT_EQ(k1.moves(), 90);
    harness().up(240, 540);
    // Remembers whether Clearing was seen at any poll on the way, because the state at the moment
    // K_2 runs would not tell.
    bool cleared = false;
    ASSERT_TRUE(until(
        [&] {
            cleared = cleared || cook().state() == State::Clearing;
            return running("K_2");
        },
        2));
    EXPECT_FALSE(cleared);
}

class NoodleMachineTest : public NoodleStepsTest {
  protected:
    cook::RecipeK_2& machine() { return step<cook::RecipeK_2>("K_2"); }
    void startPress() {
        cookChinese(0, {"K_2", "K_3"});
        ASSERT_TRUE(untilAct("press", 2));
        frames(1);
    }
    // Five downward moves of one touch, each after the run of the last has ended.
    void fillPress() {
        // Each move is one unit lower than the last, so each grants 20 frames, and the 25 frames
        // waited let that run end first: 5 x 20 = 100 runs. The finger is left down at y 305, and
        // the caller has to lift it.
        harness().down(240, 300);
        for (int k = 0; k < 5; ++k) {
            harness().move(240, 301 + k);
            frames(25);
        }
    }
};

TEST_F(NoodleMachineTest, OneDownwardMoveRunsTheMachineTwentyFramesEvenAfterTheRelease) {
    startPress();
    auto& m = machine();
    EXPECT_TRUE(cook().dirGuide()->visible());
    EXPECT_FLOAT_EQ(m.noodles->y(), cook::RecipeK_2::STRAND_Y);
    harness().down(240, 300);
    EXPECT_FALSE(cook().dirGuide()->visible());
    // Half a unit downward is enough for a full grant.
    harness().move(240, 300.5f);
    harness().up(240, 300.5f);
    EXPECT_TRUE(cook().dirGuide()->visible());  // lifted: the guide is back, the run goes on
    // Twice the length of the grant, so a run that failed to stop at 20 would show.
    frames(40);
    EXPECT_EQ(m.press->runs(), 20);
    EXPECT_EQ(bar().count(), 20);
    // Each run lowers the strand by 2.1 and the presser by 0.7: after 20 runs they stand at 502
    // and 449.
    EXPECT_NEAR(m.noodles->y(), 460 + 2.1 * 20, 1e-3);
    EXPECT_NEAR(m.presser->y(), 435 + 0.7 * 20, 1e-3);
}

TEST_F(NoodleMachineTest, UpwardAndSidewaysMovesGrantNothing) {
    startPress();
    harness().down(240, 300);
    // Ten up, then twenty to the right, then a move to the same point: none of them has a downward
    // part.
    harness().move(240, 290);
    harness().move(260, 290);
    harness().move(260, 290);
    frames(10);
    EXPECT_EQ(machine().press->runs(), 0);
}

TEST_F(NoodleMachineTest, ADownwardMoveSetsTheGrantAgainWithoutAddingToIt) {
    startPress();
    auto& m = machine();
    harness().down(240, 300);
    harness().move(240, 302);
    frames(5);
    const int before = m.press->runs();
    harness().move(240, 304);  // 15 frames were still granted
    frames(60);
    // Added to the 15 frames left, the new grant would have given 35 more runs; set afresh it
    // gives 20.
    EXPECT_EQ(m.press->runs(), before + 20);
}

TEST_F(NoodleMachineTest, FiveSeparateGrantsFillTheBarAndTheCutLineShows) {
    startPress();
    auto& m = machine();
    fillPress();
    EXPECT_EQ(m.press->runs(), 100);
    EXPECT_EQ(bar().count(), 100);
    // The full hundred runs: 460 + 2.1 x 100 = 670, and 435 + 0.7 x 100 = 505 for the presser.
    EXPECT_NEAR(m.noodles->y(), 670, 1e-3);
    EXPECT_NEAR(m.presser->y(), 505, 1e-3);
    harness().up(240, 305);
    ASSERT_TRUE(untilAct("cut", 1));
    EXPECT_TRUE(m.line->visible());
    // The bar stays full when the action changes from the press to the cut.
    EXPECT_EQ(bar().count(), 100);
}

// The cut: a move more than 5 units to the right with the finger on the line.
TEST_F(NoodleMachineTest, OnlyAMoveOfMoreThanFiveToTheRightOnTheLineCuts) {
    struct Case {
        float y, dx;
        bool cuts;
    } cases[] = {{615, 5, false}, {615, -10, false}, {700, 10, false}, {615, 6, true}};
    startPress();
    auto& m = machine();
    fillPress();
    harness().up(240, 305);
    ASSERT_TRUE(untilAct("cut", 1));
    wait(0.1);
    // The three misses come first (exactly 5, leftward, and below the line at y 700), since they
    // need an uncut strand; the move of 6 at y 615 then cuts it.
    for (const auto& c : cases) {
        harness().down(200, c.y);
        harness().move(200 + c.dx, c.y);
        EXPECT_EQ(m.cut->done(), c.cuts) << c.y << " " << c.dx;
        harness().up(200 + c.dx, c.y);
    }
    EXPECT_FALSE(m.line->visible());
    EXPECT_TRUE(m.noodles2->visible());
    wait(0.6);
    // The cut strand slides on 250 below the 670 where the press left it.
    EXPECT_NEAR(m.noodles->y(), 670 + 250, 1e-3);
    ASSERT_TRUE(until([&] { return cook().state() == State::Clearing; }, 1));
}

class NoodlePanTest : public NoodleStepsTest {
  protected:
    cook::RecipeK_3& pan() { return step<cook::RecipeK_3>("K_3"); }
    // The player pours and lights; the test takes over at the drop.
    void upToTheDrop() {
        cookChinese(0, {"K_3", "K_4"});
        play();
        ASSERT_TRUE(untilAct("addMat", 20));
        // The player has to stop here, or it would go on to drop the noodles itself.
        stopPlayer();
        wait(0.6);
    }
};

TEST_F(NoodlePanTest, TheNoodlesGoInOnlyWhenDroppedOnThePan) {
    upToTheDrop();
    auto& p = pan();
    EXPECT_TRUE(p.water->visible());
    EXPECT_NEAR(p.water->scaleX(), 1, 1e-3);
    // Let go at y 200, above the pan: the noodles return to their start and the drag guide shows
    // again.
    drag(400, 354, 420, 200);
    EXPECT_FLOAT_EQ(p.mat->x(), 400);
    EXPECT_FLOAT_EQ(p.mat->y(), 354);
    EXPECT_TRUE(cook().dragGuide()->visible());
    drag(400, 354, 240, 470);
    // The dragged noodles give way to the ones lying in the pan.
    EXPECT_FALSE(p.mat->visible());
    EXPECT_TRUE(p.noodle->visible());
    ASSERT_TRUE(untilAct("roast", 1));
}

TEST_F(NoodlePanTest, TheBoilFillsAtItsHundredthTickAndTheLiftOutCountsOnlyX) {
    upToTheDrop();
    auto& p = pan();
    drag(400, 354, 240, 470);
    ASSERT_TRUE(untilAct("roast", 1));
    // The step hands out its action by name as a base type; the tick count needs the concrete one.
    auto* boil = dynamic_cast<cook::kit::AutoCookAction*>(p.action("roast"));
    ASSERT_NE(boil, nullptr);
    ASSERT_TRUE(untilAct("removeMat", 3));
    EXPECT_EQ(boil->ticks(), 100);
    EXPECT_NEAR(p.noodle->endAlpha(), 1, 1e-6);
    wait(0.1);
    // Released at x 120 (its centre where the finger is): back in with a splash.
    drag(240, 460, 120, 300);
    // 120 itself does not count as out, so the pan's noodles are back and the dragged ones hidden.
    EXPECT_TRUE(p.noodle->visible());
    EXPECT_FALSE(p.mat->visible());
    EXPECT_EQ(p.mat->currentFrame(), 1);
    // An action is still current, so the lift can be tried again.
    EXPECT_NE(nowAct(), "");
    // Any height left of 120 takes them out.
    drag(240, 460, 119, 720);
    // At x 119 the noodles are out, although the finger was released far below the pan.
    EXPECT_FALSE(p.noodle->visible());
    ASSERT_TRUE(until([&] { return cook().state() == State::Clearing; }, 1.5));
}

TEST_F(NoodlePanTest, LeavingDuringTheBoilStopsItsTicks) {
    upToTheDrop();
    drag(400, 354, 240, 470);
    ASSERT_TRUE(untilAct("roast", 1));
    frames(20);
    screen().disposeTemporarily();
    // Read after leaving, so that lines written by the leaving itself are not held against the
    // step.
    const auto lines = trace.size();
    frames(150);
    EXPECT_EQ(trace.size(), lines);
}

}  // namespace game::testing

namespace game::testing {

TEST(ChineseBubbles, EachStepSaysItsTextInTheThreeLanguages) {
    using cook::chinese::Bubble;
    struct Case {
        Bubble b;
        const char *ko, *en, *ja;
    } cases[] = {
        {Bubble::Dough, "반죽을\n만들자.", "Let's make\n a dough.", "生地を作ろう"},
        {Bubble::Eggs, "계란을\n풀자.", "Let's whip eggs.", "卵を混ぜる."},
        {Bubble::Plate, "그릇에\n담아보자!", "Let's put\n on a plate.", "お皿に盛ってみよう."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cook::chinese::bubble(c.b, "ko"), c.ko);
        EXPECT_EQ(cook::chinese::bubble(c.b, "en"), c.en);
        EXPECT_EQ(cook::chinese::bubble(c.b, "ja"), c.ja);
        // A language without a text of its own, here "fr", gets the English one.
        EXPECT_EQ(cook::chinese::bubble(c.b, "fr"), c.en);
    }
}

// Leaving the cooking screen in the middle of any of these moments leaves nothing to run.
struct LeaveCase {
    int menu;
    const char *step, *act;
    // Seconds spent inside the action before the screen is left.
    double after;
};
class ChineseLeaveTest : public NoodleBowlPlateFixture,
                         public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ChineseLeaveTest, NothingOfTheStepRunsAfterTheScreenIsLeft) {
    const auto& c = GetParam();
    std::vector<std::string> steps{c.step};
    // Gives the step a successor, except for K_15, which is cooked alone.
    if (steps[0] != "K_15") steps.push_back("K_15");
    cookChinese(c.menu, steps);
    play();
    // The step is checked along with the action, because action names such as "addMat" occur in
    // several steps.
    ASSERT_TRUE(until([&] { return running(c.step) && nowAct() == c.act; }, 60));
    wait(c.after);
    // The player acts right up to this point, so the screen is left with the action under way;
    // stopped now, it sends no touches in the frames that follow.
    stopPlayer();
    screen().disposeTemporarily();
    const auto lines = trace.size();
    frames(240);
    EXPECT_EQ(trace.size(), lines);
}

// Each LeaveCase runs as a test of its own with a fresh fixture, so one moment cannot affect the
// next.
INSTANTIATE_TEST_SUITE_P(
    Moments, ChineseLeaveTest,
    ::testing::Values(LeaveCase{0, "K_1", "roll", 0.2}, LeaveCase{0, "K_2", "press", 1.0},
                      LeaveCase{0, "K_2", "cut", 0.5}, LeaveCase{0, "K_3", "fire", 0.9},
                      LeaveCase{0, "K_3", "removeMat", 0.4}, LeaveCase{1, "K_9", "eggMix", 1.0},
                      LeaveCase{2, "K_12", "starch", 1.0}, LeaveCase{2, "K_15", "ladle", 1.0},
                      LeaveCase{3, "K_15", "showBtn", 0.6}));

}  // namespace game::testing
