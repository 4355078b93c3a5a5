/*
 * Checks which armatures a WorldClock moves, in which step and how far, by reading the animation
 * time in frames after each advance. advanceFrame() moves by one frame whatever the time source
 * says, while advanceElapsed() moves by the time that passed on the source since the last advance
 * of either kind. Most of the tests set that source by hand through a variable, so nothing has to
 * wait; the last one reads the engine's main clock.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/anim/WorldClock.h"

using engine::anim::AnimationEvent;
using engine::anim::ArmaturePtr;
using engine::anim::WorldClock;
using rig::RigTest;
using Type = engine::anim::AnimationEvent::Type;

namespace {

class ClockTest : public RigTest {
  protected:
    // Declared before the clock, whose time source reads it, so it has its value by the time the
    // clock is built.
    double now = 100;
    WorldClock clock{[this] { return now; }};
};

TEST_F(ClockTest, AdvancesItsArmaturesOncePerFrame) {
    ArmaturePtr a = build("hero"), b = build("hero");
    a->animation().gotoAndPlay("once");
    b->animation().gotoAndPlay("once");
    clock.add(a);
    clock.add(a);  // at most once
    clock.add(b);
    // The clock takes shared pointers, so the child armature has to hand out one of its own.
    ArmaturePtr hat = a->getSlot("hat")->childArmature()->shared_from_this();
    clock.add(hat);  // driven by its parent already
    EXPECT_EQ(clock.size(), 2u);
    EXPECT_TRUE(clock.contains(a.get()));
    // Four frames bring a to 4; had its second add counted, it would stand at 8.
    for (int i = 0; i < 4; ++i) clock.advanceFrame();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 4);
    EXPECT_FLOAT_EQ(b->animation().currentTime(), 4);

    clock.remove(b.get());
    EXPECT_FALSE(clock.contains(b.get()));
    clock.advanceFrame();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 5);
    EXPECT_FLOAT_EQ(b->animation().currentTime(), 4) << "off the clock, it stands still";
}

TEST_F(ClockTest, RemovalDuringAnAdvanceIsSafe) {
    ArmaturePtr a = build("hero"), b = build("hero"), c = build("hero");
    ArmaturePtr late = build("hero");
    for (auto& x : {a, b, c}) {
        x->animation().gotoAndPlay("once");
        clock.add(x);
    }
    late->animation().gotoAndPlay("once");
    // a's first label takes b (not yet advanced), and a itself, off the clock, and puts a
    // newcomer on it.
    a->addEventListener(Type::FrameLabel, [&](const AnimationEvent& e) {
        if (e.label != "begin") return;
        clock.remove(b.get());
        clock.remove(a.get());
        clock.add(late);
    });
    // a takes its turn first and its label event changes the list while the clock is walking it. b
    // must lose its turn, c must still get its own, and late has to wait for the next step. Of the
    // three armatures a and b are gone and late has joined, which leaves two.
    clock.advanceFrame();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 1);
    EXPECT_FLOAT_EQ(b->animation().currentTime(), 0);
    EXPECT_FLOAT_EQ(c->animation().currentTime(), 1);
    EXPECT_FLOAT_EQ(late->animation().currentTime(), 0) << "added during the advance";
    EXPECT_EQ(clock.size(), 2u);
    clock.advanceFrame();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 1);
    EXPECT_FLOAT_EQ(c->animation().currentTime(), 2);
    EXPECT_FLOAT_EQ(late->animation().currentTime(), 1);
}

TEST_F(ClockTest, DestroyedArmatureLeavesTheClock) {
    ArmaturePtr a = build("hero"), b = build("hero");
    int bEvents = 0;
    b->addEventListener(Type::Start, [&](const AnimationEvent&) { ++bEvents; });
    a->animation().gotoAndPlay("once");
    b->animation().gotoAndPlay("once");
    clock.add(a);
    clock.add(b);
    // a's listener destroys b before b's turn in the same advance.
    a->addEventListener(Type::Start, [&](const AnimationEvent&) { b.reset(); });
    clock.advanceFrame();
    EXPECT_EQ(bEvents, 0);
    EXPECT_EQ(clock.size(), 1u);

    a->dispose();
    EXPECT_FALSE(clock.contains(a.get()));
    clock.add(a);  // a disposed armature cannot come back
    EXPECT_EQ(clock.size(), 0u);
}

TEST_F(ClockTest, ArmatureOutlivingItsClock) {
    ArmaturePtr a = build("hero");
    {
        WorldClock temp([] { return 0.0; });
        temp.add(a);
        // The armature points back at its clock. The clock has to clear that pointer when it goes,
        // or the dispose() below would reach for a destroyed object.
        EXPECT_EQ(a->clock(), &temp);
    }
    EXPECT_EQ(a->clock(), nullptr);
    a->dispose();
}

TEST_F(ClockTest, OnDemandAdvanceUsesTheRealTimeSinceTheLastAdvance) {
    ArmaturePtr a = build("hero");
    a->animation().gotoAndPlay("once");
    clock.add(a);
    clock.advanceFrame();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 1);

    // 0.05 s at 60 frames a second is 3 frames, which takes the animation from 1 to 4.
    now += 0.05;  // three frames of real time
    clock.advanceElapsed();
    EXPECT_NEAR(a->animation().currentTime(), 4, 1e-3);
    clock.advanceElapsed();  // no time passed: the pose is only re-applied
    EXPECT_NEAR(a->animation().currentTime(), 4, 1e-3);

    now += 1.0 / 60;
    // This moves the animation to 5 and also marks the present moment as the last advance. Without
    // that mark the next call would count the same 1/60 s again and reach 6.
    clock.advanceFrame();  // a frame step also counts as an advance
    now += 0;
    clock.advanceElapsed();
    EXPECT_NEAR(a->animation().currentTime(), 5, 1e-3);

    now -= 10;  // a time source going back never runs the animation backwards
    clock.advanceElapsed();
    EXPECT_NEAR(a->animation().currentTime(), 5, 1e-3);
}

TEST_F(ClockTest, OnDemandAdvanceAppliesANewAnimationAtOnce) {
    ArmaturePtr a = build("hero");
    clock.add(a);
    // Uses up the first advance, so the later advanceElapsed() finds no time passed and has to
    // start the new animation regardless.
    clock.advanceFrame();
    a->animation().gotoAndPlay("fade");
    int starts = 0;
    a->addEventListener(Type::Start, [&](const AnimationEvent&) { ++starts; });
    clock.advanceElapsed();
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(a->getSlot("stick")->alpha(), 0);
}

TEST_F(ClockTest, ClockTimeScale) {
    ArmaturePtr a = build("hero");
    a->animation().gotoAndPlay("once");
    clock.add(a);
    clock.setTimeScale(0.5f);
    // Four frames at half speed make 4 x 0.5 = 2 frames of animation.
    for (int i = 0; i < 4; ++i) clock.advanceFrame();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 2);
}

}  // namespace

#include "engine/core/Clock.h"

namespace {

TEST_F(RigTest, DefaultTimeSourceIsTheGameFrameClock) {
    WorldClock clock;
    ArmaturePtr a = build("hero");
    a->animation().gotoAndPlay("once");
    clock.add(a);
    // The first call has no earlier advance to measure from, so it moves nothing and only sets the
    // starting point. The main clock is shared by the whole program and may already have run,
    // which is why only the 3 frames after this point count.
    clock.advanceElapsed();
    EXPECT_FLOAT_EQ(a->animation().currentTime(), 0);
    engine::core::Clock::main().advance(3);
    clock.advanceElapsed();
    EXPECT_NEAR(a->animation().currentTime(), 3, 1e-3);
}

}  // namespace
