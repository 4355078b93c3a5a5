#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/StageInput.h"
#include "tests/game/cook/kit/GestureSteps.h"

namespace game::testing::kit {

using engine::display::TouchPhase;
using Log = std::vector<std::string>;

// Swipes, machines and stage-wide input, driven by scripted touches on the virtual clock.
class GestureTest : public GestureFixture {
  protected:
    void down(float x, float y) { harness().down(x, y); }
    void move(float x, float y) { harness().move(x, y); }
    void up(float x, float y) { harness().up(x, y); }
};

TEST_F(GestureTest, AThreadingSwipeCountsOneMoveOfMoreThanFiveDownOnTheSheet) {
    run({"thread"});
    // Sliding in, the sheet takes no touches and the arrow waits.
    EXPECT_FALSE(cook().dirGuide()->visible());
    down(240, 300);
    move(240, 320);
    up(240, 320);
    wait(0.3);
    EXPECT_TRUE(cook().dirGuide()->visible());
    EXPECT_FLOAT_EQ(cook().dirGuide()->x(), 240);
    EXPECT_FLOAT_EQ(cook().dirGuide()->y(), 300);
    // Moves of 5 down, upward and sideways moves, and a touch begun beside the sheet: nothing.
    down(240, 300);
    float x = 240, y = 300;
    for (auto [dx, dy] : {std::pair{0.f, 5.f}, {0.f, -20.f}, {20.f, 0.f}, {0.f, 5.f}})
        move(x += dx, y += dy);
    up(x, y);
    down(60, 150);
    move(240, 300);
    move(240, 320);
    up(240, 320);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(cook().dirGuide()->visible());
    // 6 px down at once threads it; the rest of the touch does nothing more.
    down(240, 300);
    move(240, 306);
    move(240, 330);
    up(240, 330);
    EXPECT_EQ(log(), (Log{"threaded"}));
    EXPECT_FALSE(cook().dirGuide()->visible());
    EXPECT_EQ(g().thread->count(), 1);
    wait(0.5 + 0.5);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, AStageStrokeCountsOnTheLineOnlyAndStopsListeningAtItsEnd) {
    // A finger already down when the action starts counts for this action.
    GestureStep::list() = {"cut"};
    start({"A_1"});
    wait(0.5);
    down(450, 250);  // on the room behind the step
    wait(0.5);
    ASSERT_TRUE(g().line->visible());
    struct Case {
        const char* what;
        float dx, y;
    };
    // Each case reaches its place by a move to the left, which never counts.
    const Case misses[] = {
        {"exactly 5 to the right", 5, 615}, {"to the left", -8, 615}, {"beside the line", 8, 700}};
    float x = 220;  // the line spans x 150 to 330
    for (const auto& c : misses) {
        SCOPED_TRACE(c.what);
        move(x -= 10, c.y);
        move(x + c.dx, c.y);
        EXPECT_EQ(g().cut->count(), 0);
    }
    move(x -= 10, 615);
    move(x + 6, 615);
    EXPECT_EQ(g().cut->count(), 1);
    up(x + 6, 615);
    EXPECT_EQ(log(), (Log{"cut"}));  // the earlier finger's down came before the action
    // Stopped listening: a new stroke calls nothing.
    down(200, 615);
    move(220, 615);
    up(220, 615);
    EXPECT_EQ(log(), (Log{"cut"}));
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, AStrokeBegunOnTheBackButtonNeverCounts) {
    run({"cut"});
    auto r = cook().backBtn()->getBounds(nullptr);
    ASSERT_TRUE(cook().backBtn()->visible());
    const float bx = r.x + r.width / 2, by = r.y + r.height / 2;
    down(bx, by);
    move(200, 615);
    move(230, 615);
    up(230, 615);
    EXPECT_EQ(g().cut->count(), 0);
    EXPECT_TRUE(log().empty());  // not even its touch-down
    down(200, 615);
    move(230, 615);
    up(230, 615);
    EXPECT_EQ(log(), (Log{"touch", "cut"}));
}

TEST_F(GestureTest, StageInputCountsTouchesBegunOnTheStepOrBelowItOnly) {
    auto& stage = harness().stage();
    auto below = stage.addChild(std::make_shared<engine::display::Sprite>());
    auto screen = stage.addChild(std::make_shared<engine::display::Sprite>());
    auto table = screen->addChild(std::make_shared<engine::display::Quad>(10, 10));
    auto step = screen->addChild(std::make_shared<engine::display::Sprite>());
    auto item = step->addChild(std::make_shared<engine::display::Quad>(10, 10));
    auto back = screen->addChild(std::make_shared<engine::display::Quad>(10, 10));
    auto dialog = stage.addChild(std::make_shared<engine::display::Sprite>());
    auto yes = dialog->addChild(std::make_shared<engine::display::Quad>(10, 10));
    auto room = below->addChild(std::make_shared<engine::display::Quad>(10, 10));
    struct Case {
        const char* what;
        const engine::display::DisplayObject* target;
        bool counts;
    };
    const Case cases[] = {
        {"the stage", &stage, true},
        {"the step", step.get(), true},
        {"the step's item", item.get(), true},
        {"the table below", table.get(), true},
        {"the room below", room.get(), true},
        {"the screen itself", screen.get(), true},
        {"the back button", back.get(), false},
        {"a dialog's button", yes.get(), false},
        {"a dialog", dialog.get(), false},
        {"a destroyed target", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StageInput::counts(c.target, *step), c.counts);
    }
    stage.removeChild(below.get());
    stage.removeChild(screen.get());
    stage.removeChild(dialog.get());
}

TEST_F(GestureTest, ATapAnywhereIgnoresTheBackButton) {
    run({"tapAny"});
    auto r = cook().backBtn()->getBounds(nullptr);
    harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    wait(0.1);
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(bar().count(), 0);
}

TEST_F(GestureTest, AStirAnywhereTicksEveryThirdMoveOfATouchNotBegunOnTheControls) {
    run({"blend"});
    EXPECT_TRUE(cook().rotGuide()->visible());
    auto r = cook().backBtn()->getBounds(nullptr);
    down(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 1; i <= 6; ++i) move(200 + 3.f * i, 300);
    up(218, 300);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(cook().rotGuide()->visible());
    down(50, 700);
    EXPECT_FALSE(cook().rotGuide()->visible());
    for (int i = 1; i <= 8; ++i) move(50 + 3.f * i, 700);
    EXPECT_EQ(log(), (Log{"blend 0", "blend 1"}));
    for (int i = 9; i <= 30; ++i) move(50 + 3.f * i, 700);
    up(140, 700);
    EXPECT_EQ(bar().count(), 10);
    EXPECT_EQ(log().size(), 10u);
    down(50, 700);
    for (int i = 1; i <= 6; ++i) move(50 + 3.f * i, 700);
    EXPECT_EQ(log().size(), 10u);  // no more listening
    up(70, 700);
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, PricksCountDownMovesOverTheDoughArmedAgainByAMoveUp) {
    run({"prick"});
    EXPECT_TRUE(cook().shakeGuide()->visible());
    wait(0.3);
    // The fork follows the finger; it starts beside the dough (its point at (360,460)).
    down(360, 460);
    move(360, 464);  // beside the dough: no prick
    EXPECT_TRUE(log().empty());
    move(240, 500);  // over the dough now, by a big move down-left: a prick
    EXPECT_EQ(log(), (Log{"prick 0"}));
    EXPECT_FALSE(cook().shakeGuide()->visible());
    move(240, 510);  // disarmed until a move up
    move(240, 507);  // 3 up: not past the threshold
    move(240, 517);
    EXPECT_EQ(log().size(), 1u);
    for (int i = 0; i < 4; ++i) {
        move(240, 510);  // 7 up: armed again
        move(240, 520);  // 10 down: a prick
    }
    up(240, 520);
    EXPECT_EQ(log(), (Log{"prick 0", "prick 1", "prick 2", "prick 3", "prick 4"}));
    EXPECT_EQ(bar().count(), 5);
    EXPECT_EQ(bar().total(), 5);
    EXPECT_FALSE(g().fork->touchable());
    wait(0.5);
    EXPECT_FLOAT_EQ(g().fork->alpha(), 0);
    wait(0.5);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, AxisStrokesMoveTheWheelAlongTheirCutAndCountPastTwoUnits) {
    // The pizza wheel's four cuts: which moves count and how far each moves the wheel.
    const float s = 0.7071f;
    struct Move {
        float dx, dy;
        bool counts;
        float wx, wy;  // the wheel's movement
    };
    struct Cut {
        int axis;
        std::vector<Move> moves;
    };
    const std::vector<Cut> cuts = {
        {0, {{2, 0, false, 0, 0}, {2.5f, 7, true, 2.5f, 0}, {-3, 0, true, -3, 0}}},
        {1, {{9, 2, false, 0, 0}, {0, 2.5f, true, 0, 2.5f}, {4, -3, true, 0, -3}}},
        {2, {{3, -50, true, 3 * s, -3 * s}, {2, 9, false, 0, 0}, {-4, -4, true, -4 * s, 4 * s}}},
        {3, {{3, 3, true, 3 * s, 3 * s}, {9, 2, false, 0, 0}, {-5, 6, true, -5 * s, -5 * s}}},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE("cut " + std::to_string(c.axis));
        if (c.axis == 0)
            run({"wheel0", "wheel1", "wheel2", "wheel3"});
        else
            wait(0.5 + 0.5 + 0.3);  // the wheel fades, the next cut starts and it slides in
        wait(0.3);
        auto& w = *g().wheel;
        float fx = 240, fy = 440;  // on the wheel's blade, just above its point
        down(fx, fy);
        EXPECT_FALSE(cook().shakeGuide()->visible());  // the touch-down hides the guide
        int counted = 0;
        for (const auto& m : c.moves) {
            float x0 = w.x(), y0 = w.y();
            move(fx += m.dx, fy += m.dy);
            counted += m.counts;
            EXPECT_EQ(g().wheels[c.axis]->count(), counted);
            EXPECT_NEAR(w.x() - x0, m.wx, 1e-3);
            EXPECT_NEAR(w.y() - y0, m.wy, 1e-3);
        }
        // Back and forth along the cut until its tenth stroke.
        while (g().wheels[c.axis]->count() < 10) {
            float d = counted++ % 2 ? 5.f : -5.f;
            move(fx += d, fy += d);
        }
        up(fx, fy);
        EXPECT_EQ(bar().done(), c.axis + 1);
    }
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, DriveStrokesRunTheCutterWhileTheFingerStaysDown) {
    run({"cutter"});
    EXPECT_TRUE(cook().shakeGuide()->visible());
    down(100, 300);
    EXPECT_FALSE(cook().shakeGuide()->visible());
    for (int i = 0; i < 5; ++i) move(100 + 10.f * i, 301);  // horizontal: never starts it
    EXPECT_TRUE(log().empty());
    move(150, 303);  // 2 down
    EXPECT_EQ(log(), (Log{"run first"}));
    frames(20);  // held still: it runs on
    EXPECT_TRUE(g().cutterOn);
    up(150, 303);
    EXPECT_EQ(log(), (Log{"run first", "pause"}));
    const int ranFirst = g().cutterFrames;
    frames(10);
    EXPECT_EQ(g().cutterFrames, ranFirst);
    // A second touch resumes where it paused; the end while the finger is down ends it.
    down(300, 400);
    move(300, 396);
    frames(GestureStep::CUTTER_FRAMES);
    EXPECT_EQ(log(), (Log{"run first", "pause", "run", "cutter done"}));
    up(300, 396);
    EXPECT_EQ(log().back(), "cutter done");  // the later release pauses nothing
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, ATappedMachineRunsItsCounterDownOverThreeSeconds) {
    run({"tapRun"});
    auto* hand = cook().touchGuide();
    EXPECT_TRUE(hand->visible());
    harness().tap(350, 460);
    EXPECT_FALSE(hand->visible());
    EXPECT_EQ(g().button->currentFrame(), 1);
    EXPECT_FALSE(g().button->touchable());
    // 5 x (1 - t / 3), the fraction dropped: 4 at once, 3 from t = 0.6 s on.
    EXPECT_EQ(log(), (Log{"on", "counter 5", "counter 4"}));
    wait(0.5);
    EXPECT_EQ(log().back(), "counter 4");
    wait(0.2);
    EXPECT_EQ(log().back(), "counter 3");
    wait(2.3);
    EXPECT_EQ(log(), (Log{"on", "counter 5", "counter 4", "counter 3", "counter 2", "counter 1",
                          "counter 0"}));
    EXPECT_FALSE(cleared());  // the next action follows 3 s after the tap
    wait(0.5);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, AHeldMachineRunsWhileHeldAndEndsAtItsReport) {
    run({"hold"});
    auto* hand = cook().touchGuide();
    EXPECT_TRUE(hand->visible());
    down(350, 460);
    EXPECT_FALSE(hand->visible());
    EXPECT_EQ(g().button->currentFrame(), 1);
    frames(10);
    up(350, 460);
    EXPECT_TRUE(hand->visible());
    EXPECT_EQ(g().button->currentFrame(), 0);
    const int ran = g().strandFrames;
    EXPECT_GE(ran, 10);
    frames(10);
    EXPECT_EQ(g().strandFrames, ran);  // released: it waits
    down(350, 460);
    frames(GestureStep::STRAND_FRAMES);
    EXPECT_EQ(log(), (Log{"press", "release", "press", "pressed out"}));
    EXPECT_EQ(g().button->currentFrame(), 0);
    up(350, 460);  // the finger still down at the end: its release is no release
    EXPECT_EQ(log().back(), "pressed out");
    EXPECT_FALSE(hand->visible());
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(GestureTest, ADownwardMoveGrantsTwentyRunFramesWithoutAdding) {
    run({"press"});
    EXPECT_TRUE(cook().dirGuide()->visible());
    down(100, 200);
    EXPECT_FALSE(cook().dirGuide()->visible());
    move(110, 190);  // up: nothing
    move(130, 190);  // sideways: nothing
    frames(5);
    EXPECT_EQ(bar().count(), 0);
    move(130, 191);  // down: 20 frames
    frames(30);
    EXPECT_EQ(bar().count(), 20);
    move(130, 192);
    frames(5);
    move(130, 193);  // 15 left: set back to 20, not 35
    up(130, 193);
    EXPECT_TRUE(cook().dirGuide()->visible());
    EXPECT_EQ(log(), (Log{"grant", "grant", "grant", "release"}));
    frames(40);
    EXPECT_EQ(bar().count(), 20 + 6 + 20);  // the run goes on after the release
    // Steady downward dragging fills the rest, one unit a frame.
    down(100, 100);
    float y = 100;
    while (!g().press->done() && y < 800) move(100, y += 1);
    EXPECT_EQ(bar().count(), 100);
    EXPECT_EQ(log().back(), "press done");
    up(100, y);
    wait(1.0);
    EXPECT_TRUE(cleared());
}

// Torn down in the middle of each stage-wide or held gesture: nothing reaches the step after.
class GestureTearDownTest : public GestureFixture,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(GestureTearDownTest, HearsNoMoreTouchesAndRunsNoMoreFrames) {
    run({GetParam()});
    harness().down(350, 460);
    harness().move(350, 470);
    g().destroy();
    log().clear();
    harness().move(350, 480);
    harness().move(360, 500);
    frames(60);
    harness().up(360, 500);
    EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, GestureTearDownTest,
                         ::testing::Values("press", "cut", "cutter", "hold", "tapAny", "blend"));

// The guide-following player finishes a step of each gesture from what the screen shows.
class GesturePlayerTest : public GestureFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        if (hook) harness().app().removeFrameEndHook(hook);
        player.reset();
        GestureFixture::TearDown();
    }
    void play() {
        player = std::make_unique<cook::GuidePlayer>(
            [this] { return _game.get(); },
            [this](TouchPhase p, float x, float y) { harness().app().touch(p, x, y); },
            [](bool, const std::string&) {}, false);
        hook = harness().app().addFrameEndHook([this](bool) { player->update(); });
    }
    std::unique_ptr<cook::GuidePlayer> player;
    uint64_t hook = 0;
};

TEST_P(GesturePlayerTest, FinishesTheGesture) {
    run({GetParam()});
    play();
    bool done = false;
    for (int f = 0; f < 60 * 60 && !done; ++f) {
        frames(1);
        done = cleared();
    }
    EXPECT_TRUE(done) << ::testing::PrintToString(player->log());
}

INSTANTIATE_TEST_SUITE_P(Actions, GesturePlayerTest,
                         ::testing::Values("thread", "cut", "prick", "wheel2", "cutter", "tapRun",
                                           "hold", "press", "tapAny", "blend"));

}  // namespace game::testing::kit
