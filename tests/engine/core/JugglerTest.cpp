/*
 * Fixes the timing rules of the juggler, which runs delayed calls, repeats and tweens as
 * advanceTime() is called. Time moves in steps of FRAME_TIME, mostly through Frames, so the tests
 * can name the exact frame on which something must happen. Entries are removed by id, target, key
 * or owner token, also from inside a running callback, and an entry removed that way must not run
 * later in the same advance. Tweens read and write their values through pairs of getter and setter
 * functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"

using namespace engine::core;

namespace {

// Steps a juggler one frame at a time, counting frames from 1.
struct Frames {
    Juggler juggler;
    int frame = 0;
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted before the advance, so a callback that reads frame sees the number of the
            // frame it runs in.
            ++frame;
            juggler.advanceTime(FRAME_TIME);
        }
    }
};

}  // namespace

TEST(JugglerFrameRule, DelayOfATenthFiresOnFrameSix) {
    Frames f;
    int firedAt = 0;
    f.juggler.delayedCall(0.1, [&] { firedAt = f.frame; });
    f.step(10);
    // 0.1 s is six frames. Six steps of 1/60 s can add up to slightly less than 0.1 in floating
    // point, and the call must still not slip to frame 7.
    EXPECT_EQ(firedAt, 6);
}

TEST(JugglerFrameRule, DelaysInFrames) {
    // Delays round up to whole frames: 0.02 s is 1.2 frames and fires on frame 2. A delay of zero
    // still waits for the first advance.
    struct Case {
        double delay;
        int frame;
    } cases[] = {{0.0, 1}, {0.001, 1}, {1.0 / 60, 1}, {0.02, 2},
                 {0.1, 6}, {0.5, 30},  {1.0, 60},     {2.0, 120}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.delay);
        Frames f;
        int firedAt = 0;
        f.juggler.delayedCall(c.delay, [&] { firedAt = f.frame; });
        // Ten frames more than the longest delay in the table, which needs 120.
        f.step(130);
        EXPECT_EQ(firedAt, c.frame);
    }
}

TEST(JugglerFrameRule, ChainOfTenTenthsFiresOnFrameSixty) {
    Frames f;
    std::vector<int> fired;
    // A named std::function, so that the function can schedule itself again.
    std::function<void()> next = [&] {
        fired.push_back(f.frame);
        if (fired.size() < 10) f.juggler.delayedCall(0.1, next);
    };
    f.juggler.delayedCall(0.1, next);
    f.step(100);
    ASSERT_EQ(fired.size(), 10u);
    EXPECT_EQ(fired.front(), 6);
    // Each link counts its six frames from the frame that scheduled it, so ten links take 60
    // frames with no drift.
    EXPECT_EQ(fired.back(), 60);
}

TEST(JugglerFrameRule, CallScheduledDuringAFrameWaitsForTheNext) {
    Frames f;
    int innerAt = 0;
    f.juggler.delayedCall(0, [&] { f.juggler.delayedCall(0, [&] { innerAt = f.frame; }); });
    f.step(3);
    // The outer call runs on frame 1. The inner one has no delay either but waits for frame 2, so
    // a call that keeps rescheduling itself cannot trap an advance in a loop.
    EXPECT_EQ(innerAt, 2);
}

TEST(Juggler, OrderAndRemovalDuringAdvance) {
    Frames f;
    std::string log;
    // Captured by reference, because the ids are assigned only after the callbacks that use them
    // are created.
    uint64_t b = 0, c = 0;
    f.juggler.delayedCall(0.05, [&] {
        log += "a";
        f.juggler.remove(c);  // later in this same advance: never runs
    });
    b = f.juggler.delayedCall(0.05, [&] {
        log += "b";
        f.juggler.remove(b);  // itself, while running
    });
    c = f.juggler.delayedCall(0.05, [&] { log += "c"; });
    f.juggler.delayedCall(0.05, [&] { log += "d"; });
    f.step(5);
    // Calls due on the same frame run in the order they were scheduled, without the removed one.
    EXPECT_EQ(log, "abd");
    EXPECT_EQ(f.juggler.size(), 0);
}

TEST(Juggler, RemoveByIdTargetKeyAndOwner) {
    Frames f;
    int target1 = 0, target2 = 0;
    std::string log;
    uint64_t id = f.juggler.delayedCall(0.1, [&] { log += "id "; });
    f.juggler.delayedCall(0.1, [&] { log += "t1 "; }, {.target = &target1});
    f.juggler.delayedCall(0.1, [&] { log += "t2 "; }, {.target = &target2});
    f.juggler.delayedCall(0.1, [&] { log += "key "; }, {.target = &target2, .key = "nextAct"});
    f.juggler.tween(0.1, Ease::Linear, {.target = &target1}).onComplete([&] { log += "tween1 "; });
    Owner* owner = new Owner;
    f.juggler.delayedCall(0.1, [&] { log += "owned "; }, {.owner = owner->token()});
    // Five delayed calls and one tween: both kinds count.
    EXPECT_EQ(f.juggler.size(), 6);

    EXPECT_TRUE(f.juggler.remove(id));
    EXPECT_FALSE(f.juggler.remove(id));
    // The key and the target must both match, so the other call on target2 stays and logs "t2".
    EXPECT_EQ(f.juggler.removeByKey("nextAct", &target2), 1);
    EXPECT_TRUE(f.juggler.containsTweens(&target1));
    // Only the tween on this target goes; its delayed call stays and logs "t1".
    EXPECT_EQ(f.juggler.removeTweens(&target1), 1);
    EXPECT_TRUE(f.juggler.containsDelayedCalls(&target1));
    delete owner;  // the owned call is dropped, never called
    f.step(10);
    EXPECT_EQ(log, "t1 t2 ");

    f.juggler.delayedCall(0.1, [&] { log += "x"; }, {.target = &target1});
    f.juggler.tween(0.1, Ease::Linear, {.target = &target1}).onComplete([&] { log += "y"; });
    // Unlike removeTweens, this takes the delayed call and the tween together.
    EXPECT_EQ(f.juggler.removeByTarget(&target1), 2);
    f.step(10);
    EXPECT_EQ(log, "t1 t2 ");
}

TEST(Juggler, TargetMatchesThroughBaseAndDerivedPointers) {
    struct A {
        virtual ~A() = default;
        int a = 0;
    };
    struct B {
        virtual ~B() = default;
        int b = 0;
    };
    struct C : A, B {};
    C obj;
    Juggler j;
    // B is the second base, so this pointer holds another address than &obj. The match must be
    // made on the whole object, not on the raw address.
    j.delayedCall(1, [] {}, {.target = static_cast<B*>(&obj)});
    EXPECT_EQ(j.removeByTarget(&obj), 1);
}

TEST(Juggler, DisposingAnOwnerCancelsButLaterSchedulesRun) {
    Frames f;
    Owner owner;
    int runs = 0;
    f.juggler.delayedCall(0.1, [&] { ++runs; }, {.owner = owner.token()});
    owner.cancelOwned();
    // A new token taken after the cancel is alive, so this second call is the one that runs.
    f.juggler.delayedCall(0.1, [&] { ++runs; }, {.owner = owner.token()});
    f.step(10);
    EXPECT_EQ(runs, 1);
}

TEST(Juggler, PurgeDuringAdvanceIsSafe) {
    Frames f;
    int runs = 0;
    for (int i = 0; i < 5; ++i)
        f.juggler.delayedCall(0, [&] {
            ++runs;
            // The first of five calls due on this frame empties the juggler while it is being
            // advanced; the other four must not run.
            f.juggler.purge();
        });
    f.step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.juggler.size(), 0);
}

TEST(Juggler, RepeatCall) {
    Frames f;
    std::vector<int> at;
    f.juggler.repeatCall(
        0.1, [&] { at.push_back(f.frame); }, 3);
    // Long enough for six runs at this interval, so stopping after three is really checked.
    f.step(40);
    EXPECT_EQ(at, (std::vector<int>{6, 12, 18}));
}

TEST(Tween, ToTweenReachesEndExactlyOnTheLastFrame) {
    Frames f;
    float x = 10;
    std::vector<std::string> log;
    // The getter supplies the start value and the setter receives each new one; the tween never
    // sees x itself.
    Property px{[&] { return x; }, [&](float v) { x = v; }};
    f.juggler.tween(0.5, Ease::OutBack)
        .to(px, 100)
        .onStart([&] { log.push_back("start@" + std::to_string(f.frame)); })
        .onComplete([&] { log.push_back("complete@" + std::to_string(f.frame)); });
    f.step(29);
    EXPECT_NE(x, 100);
    f.step(1);
    // Exactly 100, not merely close: the last frame must land on the end value, though this curve
    // goes past it on the way.
    EXPECT_EQ(x, 100);
    f.step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "complete@30"}));
}

TEST(Tween, DelayReadsStartWhenItBegins) {
    Frames f;
    float x = 0;
    Property px{[&] { return x; }, [&](float v) { x = v; }};
    f.juggler.tween(0.1, Ease::Linear).to(px, 60).delay(0.1);
    f.step(3);
    x = 30;  // changed while the tween waits: the tween starts from here
    f.step(3);
    // The delay ends on frame 6; the first tween frame moves it 1/6 of the way.
    EXPECT_NEAR(x, 30, 1e-3);
    f.step(1);
    // The remaining way is 60 - 30 = 30, and one of six frames covers 5 of it.
    EXPECT_NEAR(x, 35, 1e-3);
    f.step(5);
    EXPECT_EQ(x, 60);
}

TEST(Tween, FromSetsStartAtOnceAndEndsAtTheOriginalValue) {
    Frames f;
    float a = 1;
    Property pa{[&] { return a; }, [&](float v) { a = v; }};
    // The value found here, 1, becomes the end, and 0 is written at once even though the tween
    // itself waits half a second.
    f.juggler.tween(0.2, Ease::Linear).from(pa, 0).delay(0.5);
    EXPECT_EQ(a, 0);  // before any frame
    // 30 frames of delay and 12 of tween.
    f.step(30 + 12);
    EXPECT_EQ(a, 1);
}

TEST(Tween, RepeatAndYoyo) {
    Frames f;
    float v = 0;
    std::vector<float> ends;
    Property p{[&] { return v; }, [&](float x) { v = x; }};
    int repeats = 0;
    // repeat(2) means three plays of six frames each, 18 in all. With yoyo they go up, down and
    // up, so the value is 1 at the first repeat, 0 at the second and 1 at the end.
    f.juggler.tween(0.1, Ease::Linear).to(p, 1).repeat(2).yoyo().onRepeat([&] {
        ++repeats;
        ends.push_back(v);
    });
    f.step(18);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(ends, (std::vector<float>{1, 0}));
    EXPECT_EQ(v, 1);
    EXPECT_EQ(f.juggler.size(), 0);
}

TEST(Tween, TintGoesChannelByChannel) {
    Frames f;
    uint32_t c = 0x000000;
    ColorProperty pc{[&] { return c; }, [&](uint32_t v) { c = v; }};
    f.juggler.tween(0.1, Ease::Linear).tint(pc, 0xFF8000);
    f.step(3);
    // Half way, red is 255 / 2 rounded to 0x80 and green is 0x40. Halving the colour as one number
    // would give 0x7FC000 instead, with red spilling into green.
    EXPECT_EQ(c, 0x804000u);
    f.step(3);
    EXPECT_EQ(c, 0xFF8000u);
}

TEST(Tween, BezierPassesThroughPointsAndEndsOnTheLast) {
    Frames f;
    engine::Point pos{0, 0};
    PointProperty pp{[&] { return pos; }, [&](engine::Point p) { pos = p; }};
    // With true the listed points lie on the curve, so half the time brings it to the middle one.
    f.juggler.tween(1.0, Ease::Linear).bezier(pp, {{50, 100}, {100, 0}}, true);
    f.step(30);
    EXPECT_NEAR(pos.x, 50, 0.5);
    EXPECT_NEAR(pos.y, 100, 0.5);
    f.step(30);
    EXPECT_EQ(pos, (engine::Point{100, 0}));

    // Control points: a quadratic curve reaches only half way to its control point.
    pos = {0, 0};
    f.juggler.tween(1.0, Ease::Linear).bezier(pp, {{50, 100}, {100, 0}}, false);
    f.step(30);
    EXPECT_NEAR(pos.x, 50, 0.5);
    // At the middle a quadratic curve weighs its points 1/4, 1/2, 1/4: y is 100 / 2 = 50.
    EXPECT_NEAR(pos.y, 50, 0.5);
    f.step(30);
    EXPECT_EQ(pos, (engine::Point{100, 0}));
}

TEST(Tween, ZeroDurationCompletesOnTheNextFrame) {
    Frames f;
    float v = 0;
    bool done = false;
    f.juggler.tween(0, Ease::Linear)
        .to({[&] { return v; }, [&](float x) { v = x; }}, 5)
        .onComplete([&] { done = true; });
    // Nothing happens at creation, even with no duration; the end value and the callback come with
    // the next advance.
    EXPECT_FALSE(done);
    f.step();
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 5);
}

TEST(Juggler, DelayedCallArgumentsAreFixedWhenScheduled) {
    Frames f;
    std::string got;
    std::string arg = "first";
    // The arguments go in beside the function, not through its capture, so the later change to arg
    // must not reach the call.
    f.juggler.delayedCallWith(
        0.1, {}, [&](const std::string& s, int n) { got = s + std::to_string(n); }, arg, 7);
    arg = "changed";
    f.step(6);
    EXPECT_EQ(got, "first7");
}

// A tween's own callback disposes its owner: nothing more of that tween runs, not even in
// the rest of the same advance.
TEST(Tween, OwnerDisposedByItsOwnCallbackStopsItAtOnce) {
    struct Case {
        const char* name;
        int repeat;
        // Chooses the callback that cancels the owner: onUpdate if set, otherwise onRepeat.
        bool disposeOnUpdate;
    } cases[] = {{"onUpdate before onComplete", 0, true},
                 {"onRepeat before the next play", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Juggler juggler;
        Owner owner;
        std::string log;
        juggler.tween(FRAME_TIME, Ease::Linear, {.owner = owner.token()})
            .to({[] { return 0.0f; }, [&](float) { log += "set "; }}, 1)
            .repeat(c.repeat)
            .onUpdate([&] {
                log += "update ";
                if (c.disposeOnUpdate) owner.cancelOwned();
            })
            .onRepeat([&] {
                log += "repeat ";
                owner.cancelOwned();
            })
            .onComplete([&] { log += "complete "; });
        // Three frames at once: a repeating tween would play again inside this advance.
        juggler.advanceTime(3 * FRAME_TIME);
        // One more advance shows that the tween does not come back later either.
        juggler.advanceTime(FRAME_TIME);
        // In the second case the time given would cover two more plays, but the log ends with the
        // first repeat.
        EXPECT_EQ(log, c.disposeOnUpdate ? "set update " : "set update repeat ");
        EXPECT_EQ(juggler.size(), 0);
    }
}
