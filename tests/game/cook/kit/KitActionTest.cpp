/*
 * Drives the bowl step A_1 with scripted touches and checks what each action kind shows, counts
 * and logs. A test first fills the static action list, then starts the dish, waits for the first
 * action and plays its gesture through the harness. The outcome is read from the layers of the
 * bowl, the progress bar, the guides and KitLog. Waits separate the phases, because tools,
 * following actions and the clear effect arrive some time after the event that causes them. Most
 * tests finish by checking that the step handed the scene over for clearing.
 */
#include <cmath>

#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/FnTool.h"
#include "game/cook/kit/GuidedTool.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "tests/game/cook/kit/KitFixture.h"

namespace game::testing::kit {

using State = cook::CookObj::State;

// Each action kind on the bowl test step, driven by scripted touches.
class KitActionTest : public KitFixture {
  protected:
    TestBowl& bowl() { return step<TestBowl>("A_1"); }
    // Fills the list before the dish starts, then waits twice: run() gives the step half a second
    // to be drawn, and the second half second lets the first action bring in its tool.
    void runBowl(std::deque<std::string> actions) {
        TestBowl::list() = std::move(actions);
        run("A_1");
        wait(0.5);  // first action
    }
    // The step called clearScene: the controller shows its clear effect.
    bool cleared() {
        // Both states count, since a long wait can carry the controller past the clear effect into
        // the reward.
        return cook().state() == State::Clearing || cook().state() == State::Rewarding;
    }
};

TEST_F(KitActionTest, DragInMissShowsTheGuideAgainAndHitDropsTheLayer) {
    runBowl({"addMat"});
    // The action has begun but its guide is still hidden; it has to appear within the next 0.3 s.
    EXPECT_FALSE(cook().dragGuide()->visible());
    wait(0.3);
    auto* guide = cook().dragGuide();
    ASSERT_TRUE(guide->visible());
    EXPECT_FLOAT_EQ(guide->x(), 340);
    EXPECT_FLOAT_EQ(guide->y(), 430);
    // Released outside the bowl: back to the start, guide again, as often as it happens.
    for (int i = 0; i < 2; ++i) {
        // Ends at (460, 250), away from the bowl. The item must be back at (380, 400) within 0.1
        // s, which is also where the next pass grabs it.
        drag(380, 400, 460, 250);
        wait(0.1);
        EXPECT_TRUE(guide->visible());
        EXPECT_FLOAT_EQ(bowl().drag->item->x(), 380);
        EXPECT_FLOAT_EQ(bowl().drag->item->y(), 400);
    }
    EXPECT_EQ(KitLog::events(), (std::vector<std::string>{"miss", "miss"}));
    // The layer stays hidden through the misses, so its appearance below can be credited to the
    // hit alone.
    EXPECT_FALSE(bowl().base->visible());
    drag(380, 400, 250, 500);
    wait(0.05);
    EXPECT_FALSE(guide->visible());
    EXPECT_FALSE(bowl().drag->item->visible());
    EXPECT_TRUE(bowl().base->visible());
    EXPECT_EQ(bowl().drag->misses(), 2);
    wait(0.5 + 0.5);  // next action (none left), then clearScene
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, PourTurnsSharesIntoTheLayerAndEndsAfterTheToolIsEmpty) {
    runBowl({"oil"});
    ASSERT_EQ(bowl().pourers.size(), 1u);
    auto* p = bowl().pourers[0];
    EXPECT_TRUE(p->visible());
    EXPECT_TRUE(cook().dirGuide()->visible());
    // The finger rises 220 px. The pourer needs 54 px to tilt, then pours one unit of 1/20 per
    // move, so the rest of the path must supply enough moves for all 20 units and bring alpha to
    // 1.
    drag(360, 360, 360, 140, 0.6);
    EXPECT_FLOAT_EQ(bowl().oilL->alpha(), 1.f);
    EXPECT_EQ(bar().count(), 20);
    wait(0.4);
    // An empty tool does not end the step at once: 0.4 s after the drag it still runs, and by 1.0
    // s it has cleared.
    EXPECT_FALSE(cleared());
    wait(0.6);
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, SprinkleGrowsTheLayerPerShake) {
    runBowl({"salt"});
    auto* s = bowl().shakers.at(0);
    harness().down(350, 400);
    float y = 400;
    for (int i = 0; i < 3; ++i) {
        // One shake takes two moves: 10 px down arms the shaker, because it is more than 5 px, and
        // a move to the same point has no downward part and counts the shake. Three rounds report
        // 3/6, hence the scale of 0.5 below.
        harness().move(350, y += 10);
        harness().move(350, y);
    }
    wait(0.2);
    EXPECT_TRUE(bowl().saltL->visible());
    EXPECT_NEAR(bowl().saltL->scaleX(), 0.5, 1e-3);
    // Continues the same touch from y = 430, so the shake count runs on from 3 to 6 without a
    // release in between.
    for (int i = 0; i < 3; ++i) {
        harness().move(350, y += 10);
        harness().move(350, y);
    }
    harness().up(350, y);
    EXPECT_EQ(s->shakes, 6);
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, EggCrackRepeatsUntilTheStepsEggTotal) {
    runBowl({"egg"});
    // Two moves of 10 px left and down are the knocks, and the move of 10 px to the right is the
    // pull that breaks the egg. Each exceeds the 5 px threshold of the gesture.
    auto crack = [this](float x, float y) {
        harness().down(x, y);
        harness().move(x - 10, y + 10);
        harness().move(x - 20, y + 20);
        // Taken before the pull, so it is the egg in hand even if the report of the break leads to
        // another being added.
        auto* egg = bowl().eggs.back();
        harness().move(x - 10, y + 20);  // the pull, wherever the egg went
        harness().up(x - 10, y + 20);
        return egg;
    };
    auto* first = crack(430, 350);
    EXPECT_EQ(first->variant, 0);
    EXPECT_TRUE(bowl().egg0->visible());
    EXPECT_FALSE(bowl().egg1->visible());
    wait(0.5);
    // Stops the test here if no second egg came, as the next line indexes it.
    ASSERT_EQ(bowl().eggs.size(), 2u);
    EXPECT_EQ(bowl().eggs[1]->variant, 1);  // the second egg drops at the second place
    crack(430, 350);
    EXPECT_TRUE(bowl().egg1->visible());
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, PropToolShowsItsPictureOnTheFirstReport) {
    runBowl({"butter"});
    harness().down(358, 467);
    // A single move of 13 px down passes the 5 px threshold; the prop then reports 0 and 1 in a
    // row, and the layer must be visible without any wait.
    harness().move(358, 480);
    harness().up(358, 480);
    EXPECT_TRUE(bowl().butterL->visible());
    wait(1.0);
    EXPECT_TRUE(cleared());
}

// The directional stir: the counter follows the change of the move angle, only over the bowl.
TEST_F(KitActionTest, DirectionalStirCountsByTheTurningOfTheMoves) {
    // One stir, given as move angles, with the expected ticks and signed counter. The counter
    // steps by one the way the angle changes, and a move that leaves it at 0 gives no tick. For
    // example, 10 to 50 degrees gives counter 5 and 5 ticks; 45, 40, 35, 30 lower it to 1 with 9
    // ticks; 25 makes it 0 and stays at 9; 20 makes it -1 with tick 10.
    struct Case {
        const char* what;
        std::vector<double> angles;  // of each move, degrees; NAN: a move out of the bowl
        int ticks, counter;
        // False where the counter has just changed sign: the contents have accumulated turns the
        // other way, so their rotation need not match yet.
        bool turnFollowsCounter = true;
    };
    const std::vector<Case> cases = {
        {"a first move above 0 starts the count", {90}, 1, 1},
        {"the same angle keeps the counter", {90, 90, 90}, 3, 1},
        {"a turn back to 0 makes no tick", {90, -90}, 1, 0},
        {"0 degrees at the start counts nothing", {0, 0}, 0, 0},
        {"turning the other way ticks negatively", {-30, -60}, 2, -2},
        {"the counter stops at 5", {10, 20, 30, 40, 50, 60, 70}, 7, 5},
        {"and falls again from 5", {10, 20, 30, 40, 50, 60, 70, 65}, 8, 4},
        {"moves out of the bowl only move the tool", {NAN, 90, 90}, 0, 0},
        {"four contrary moves after a steady stir keep its sign",
         {10, 20, 30, 40, 50, 45, 40, 35, 30},
         9,
         1},
        {"the fifth brings the counter to 0 and does not tick",
         {10, 20, 30, 40, 50, 45, 40, 35, 30, 25},
         9,
         0},
        {"the sixth ticks the new way",
         {10, 20, 30, 40, 50, 45, 40, 35, 30, 25, 20},
         10,
         -1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runBowl({"mix"});
        wait(0.3);
        auto& mix = *bowl().mix;
        float x = 350, y = 450;
        harness().down(x, y);
        for (double a : c.angles) {
            float dx, dy;
            if (std::isnan(a)) {
                dx = 0;
                // Jumps from y = 450 to 200. The later moves of 6 px start from there, so they
                // stay outside the bowl too.
                dy = -250;
            } else {
                // A step of 6 px with both signs reversed: 90 degrees moves the finger straight up
                // the screen, 0 degrees moves it left.
                dx = static_cast<float>(-6 * std::cos(a * M_PI / 180));
                dy = static_cast<float>(-6 * std::sin(a * M_PI / 180));
            }
            harness().move(x += dx, y += dy);
        }
        EXPECT_EQ(mix.ticks(), c.ticks);
        EXPECT_EQ(mix.counter(), c.counter);
        // The bar takes ticks, not the counter, so stirring the other way also adds progress: -30,
        // -60 leaves the counter at -2 and the bar at 2.
        EXPECT_EQ(bar().count(), c.ticks);
        // The guide goes with the first tick, not with the touch; a stir that counts nothing
        // leaves it showing.
        EXPECT_EQ(cook().rotGuide()->visible(), c.ticks == 0);
        if (c.ticks && c.turnFollowsCounter) {
            EXPECT_EQ(bowl().contents->rotation() > 0, c.counter >= 0);
        }
        harness().up(x, y);
        // Tears the dish down so that the next case starts with a fresh step and a counter at 0.
        cook().disposeTemporarily();
        frames(1);
    }
}

TEST_F(KitActionTest, PlainStirTicksOnEveryMoveOverTheBowlAndEnds) {
    runBowl({"plainMix"});
    wait(0.3);
    harness().down(350, 440);
    // Ten moves, from x = 347 to 320, give ten ticks although the direction hardly changes: this
    // stir ignores the angle, and the contents stay unrotated.
    for (int i = 1; i <= 10; ++i) harness().move(350 - 3 * i, 450);
    EXPECT_EQ(bowl().plainMix->ticks(), 10);
    EXPECT_FLOAT_EQ(bowl().contents->rotation(), 0);
    harness().up(320, 450);
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, TapCountsEachTapWithTheHandShownAgain) {
    runBowl({"tap"});
    for (int i = 0; i < 3; ++i) {
        // Checked without a wait after the previous tap, so the hand must be back as soon as the
        // tap is counted.
        EXPECT_TRUE(cook().touchGuide()->visible());
        harness().tap(240, 480);
    }
    harness().tap(240, 480);  // after the last: nothing
    EXPECT_EQ(KitLog::events(), (std::vector<std::string>{"tap 0", "tap 1", "tap 2"}));
    EXPECT_FALSE(cook().touchGuide()->visible());
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, PaintRevealsTheSurfaceWhereTheToolPassesAndEndsAtSixtyCells) {
    runBowl({"paint"});
    wait(0.3);
    ASSERT_NE(bowl().surface, nullptr);
    // The surface double has 64 cells, so a total of 60 means 4 may stay unpainted.
    EXPECT_EQ(bar().total(), 60);
    float x = 360, y = 420;
    harness().down(x, y);
    auto go = [&](float tx, float ty) {
        harness().move(tx, ty);
        x = tx;
        y = ty;
    };
    // Above the bowl nothing is painted.
    go(360, 400);
    EXPECT_EQ(bar().count(), 0);
    // Sweeps in a zigzag with 15 px steps: even rows run from x = 125 to 350, odd rows from 355
    // back to 130, so the stroke has no long jump between rows. It stops at the first logged
    // event.
    for (int row = 0; row < 8 && KitLog::events().empty(); ++row) {
        float ry = 440 + 15.f * row + 7;
        for (float cx = 125; cx < 360 && KitLog::events().empty(); cx += 15)
            go(row % 2 ? 480 - cx : cx, ry);
    }
    harness().up(x, y);
    EXPECT_EQ(KitLog::events(), std::vector<std::string>{"painted"});
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitActionTest, MenuPickStoresTheChoiceHidesTheCardsAndTakesOnePick) {
    runBowl({"pick"});
    ASSERT_NE(bowl().menu, nullptr);
    harness().tap(240, 480);
    // The cards stand at x = 120, 240 and 360, so the first tap picks index 1. This second one
    // lands on card 2 and must leave both the stored choice and the log alone.
    harness().tap(360, 480);
    EXPECT_EQ(cook().tmpObj().getInt("deco"), 1);
    EXPECT_TRUE(bowl().menu->hidden);
    EXPECT_TRUE(bowl().menu->faded);
    EXPECT_EQ(KitLog::events(), std::vector<std::string>{"pick 1"});
    wait(1.0);
    EXPECT_TRUE(cleared());
}

// A tool of another class plugs into an action through FnTool; the tear-down destroys it once.
TEST_F(KitActionTest, AToolOfAnyClassPlugsInThroughFnTool) {
    std::vector<std::string> calls;
    cook::Act report;
    TestBowl::list() = {"oil"};
    run("A_1");
    auto* pour = dynamic_cast<PourAction*>(bowl().action("oil"));
    ASSERT_NE(pour, nullptr);
    // Replaced between run() and the wait below, while the action has not yet made its tool; later
    // the default maker would already have been used.
    pour->maker = [&](cook::CookObj&, cook::Act a) {
        report = a;
        auto pic = std::make_shared<engine::display::Sprite>();
        return FnTool::wrap(
            pic, [&](int v) { calls.push_back("init " + std::to_string(v)); },
            [&] { calls.push_back("destroy"); });
    };
    wait(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"init 0"});
    report(0, 0.5);
    EXPECT_FLOAT_EQ(bowl().oilL->alpha(), 0.5f);
    cook().disposeTemporarily();
    // The copy of the report kept by the test outlives the step. Calling it must neither reach the
    // action nor cause a second destroy, and callable() then tells that it is dead.
    report(1);  // after the tear-down: dropped
    EXPECT_EQ(calls, (std::vector<std::string>{"init 0", "destroy"}));
    EXPECT_FALSE(report.callable());
}

// The kitchen's hand-held tools carry the screen's guide, which the guide player follows from
// try to try: it shows once the tool has slid in, hides while the tool is held, shows again
// after a release short of done and goes with the done report or the tear-down.
TEST_F(KitActionTest, AHandHeldToolsGuideHidesWhileHeldAndComesBackUntilDone) {
    struct Case {
        const char* name;
        const char* action;
        KitTool::Maker maker;
        bool pour;
        bool finish;
    };
    const auto tube = KitParts::sauce(cook::SauceObj::TYPE_TUBE, "mayo", {1, 1, 1, 1});
    const Case cases[] = {
        {"oil bottle", "oil", KitParts::oil(), true, false},
        {"mayonnaise tube", "salt", tube, false, false},
        {"salt shaker", "salt", KitParts::shaker(cook::PowderSObj::SALT), false, false},
        {"mayonnaise tube squeezed out", "salt", tube, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBowl::list() = {c.action};
        run("A_1");
        auto* action = dynamic_cast<ToolAction*>(bowl().action(c.action));
        ASSERT_NE(action, nullptr);
        // Must be set before the wait, during which the action makes its tool.
        action->maker = c.maker;
        wait(0.5);
        auto* guided = dynamic_cast<GuidedTool*>(action->tool());
        ASSERT_NE(guided, nullptr);
        // Pouring tools use the direction guide and shaken ones the shake guide; the other one has
        // to stay hidden.
        auto* guide = c.pour ? cook().dirGuide() : cook().shakeGuide();
        auto* other = c.pour ? cook().shakeGuide() : cook().dirGuide();
        wait(0.35);
        EXPECT_TRUE(guide->visible());
        EXPECT_FALSE(other->visible());
        ASSERT_NE(guided->tool()->guide(), nullptr);
        EXPECT_FLOAT_EQ(guided->tool()->guide()->alpha(), 0);  // one arrow, not two
        // The tools differ in size and resting place, so the touch point is computed as the middle
        // of the body's bounds.
        auto r = guided->tool()->body()->getBounds(nullptr);
        float x = r.x + r.width / 2, y = r.y + r.height / 2;
        harness().down(x, y);
        frames(1);
        EXPECT_FALSE(guide->visible());
        harness().up(x, y);
        frames(1);
        EXPECT_TRUE(guide->visible());
        if (!c.finish) {
            // The guide must vanish within this call; no frame is run before the check.
            action->stop();  // the step's tear-down
            EXPECT_FALSE(guide->visible());
            cook().disposeTemporarily();
            continue;
        }
        harness().down(x, y);
        // Six strokes of 12 px down and back up, with a frame after each move, squeeze the tube
        // out within one touch and end at the starting height.
        for (int i = 0; i < 6; ++i) {
            harness().move(x, y += 12);
            frames(1);
            harness().move(x, y -= 12);
            frames(1);
        }
        EXPECT_FALSE(guide->visible());
        harness().up(x, y);
        frames(1);
        EXPECT_FALSE(guide->visible());  // not back after the release that finished it
        wait(1.0);
        EXPECT_TRUE(cleared());
        EXPECT_FALSE(guide->visible());
    }
}

}  // namespace game::testing::kit
