/*
 * Drives the "hero" rig step by step and checks the armature's playback, pose and event rules. A
 * test builds a fresh hero, starts an animation, advances it with steps() or advanceTime(), and
 * then reads bones, slots or the lines gathered by a Recorder. Starting an animation applies its
 * pose at once but only queues its events, which go out during an update, so most tests need at
 * least one step before they look for events. Stepping the hero also advances its nested hat and
 * gem. The remaining tests change listeners, ownership or the running animation from inside a
 * callback.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/anim/Armature.h"

using engine::anim::AnimationEvent;
using engine::anim::ArmaturePtr;
using rig::Recorder;
using rig::RigTest;
using Type = engine::anim::AnimationEvent::Type;

namespace {

using Lines = std::vector<std::string>;

// Fifteen steps overrun the ten-frame "once", so the list also shows that nothing is sent after
// "complete". The label on frame 0 is passed by the step from 0 to 1, which is why the listener
// reads currentFrame() as 1, and the label on frame 5 is likewise seen at 6.
TEST_F(RigTest, EventsComeInOrderWithLabelText) {
    ArmaturePtr hero = build("hero");
    Recorder rec;
    rec.attach(*hero);
    ASSERT_TRUE(hero->animation().gotoAndPlay("once"));
    EXPECT_TRUE(rec.lines.empty()) << "events wait for the update";

    std::vector<int> labelSteps;
    hero->addEventListener(Type::FrameLabel, [&](const AnimationEvent& e) {
        EXPECT_EQ(e.animation, "once");
        EXPECT_EQ(e.armature, hero.get());
        labelSteps.push_back(hero->animation().currentFrame());
    });
    steps(*hero, 15);
    EXPECT_EQ(rec.lines,
              (Lines{"change", "start", "label:begin", "label:handLA_legRB", "complete"}));
    // Labels arrive after the update that passed them: frame 0 in the first step, 5 in the sixth.
    EXPECT_EQ(labelSteps, (std::vector<int>{1, 6}));
    EXPECT_TRUE(hero->animation().isComplete());
    EXPECT_FALSE(hero->animation().isPlaying());
    EXPECT_FLOAT_EQ(hero->getBone("body")->local().x, 100) << "holds its last frame";
}

TEST_F(RigTest, CompleteArrivesOnTheStepThatReachesTheEnd) {
    ArmaturePtr hero = build("hero");
    int completedAt = -1, step = 0;
    // The listener captures the loop counter by reference, so it stores the step on which it was
    // called. The loop runs two steps past the end, and a second "complete" there would overwrite
    // the 10.
    hero->addEventListener(Type::Complete, [&](const AnimationEvent&) { completedAt = step; });
    hero->animation().gotoAndPlay("once");
    for (step = 1; step <= 12; ++step) hero->advanceTime(engine::anim::WorldClock::FRAME_SECONDS);
    EXPECT_EQ(completedAt, 10);
}

struct LoopCase {
    const char* animation;
    // A value of 0 repeats forever, and a positive value is the total number of passes.
    int playTimes;  // -1: from the data
    int steps;
    // Expected "loop" events, one for a pass end that another pass follows. The final pass of a
    // finite run sends "complete" instead, so three passes give two loops and one complete.
    int loops;
    int completes;
    // Expected "tick" labels. "loop" is four frames long, so 12 steps make three passes and three
    // ticks.
    int ticks;
};

TEST_F(RigTest, LoopCountsComeFromTheDataOrTheCall) {
    const LoopCase cases[] = {
        {"once", -1, 30, 0, 1, 0},    // plays once and holds
        {"loop", -1, 12, 3, 0, 3},    // repeats forever: a label every pass, never complete
        {"thrice", -1, 20, 2, 1, 0},  // three passes: two loop ends, then complete
        {"loop", 2, 20, 1, 1, 2},     // the call overrides the data
        {"once", 0, 35, 3, 0, 0},     // and can make a single animation repeat
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " x" + std::to_string(c.playTimes));
        // A new hero and Recorder for each case keep counts from carrying over.
        ArmaturePtr hero = build("hero");
        Recorder rec;
        rec.attach(*hero);
        ASSERT_TRUE(hero->animation().gotoAndPlay(c.animation, c.playTimes));
        steps(*hero, c.steps);
        EXPECT_EQ(rec.count("loop"), c.loops);
        EXPECT_EQ(rec.count("complete"), c.completes);
        EXPECT_EQ(rec.count("label:tick"), c.ticks);
        EXPECT_EQ(rec.count("start"), 1);
    }
}

TEST_F(RigTest, AHugeStepStillEndsAFiniteAnimationOnce) {
    ArmaturePtr hero = build("hero");
    Recorder rec;
    rec.attach(*hero);
    hero->animation().gotoAndPlay("thrice");
    // One update of 1000 seconds crosses all three passes, and the two loop ends and the single
    // "complete" must still come out.
    hero->advanceTime(1000);
    EXPECT_EQ(rec.count("complete"), 1);
    EXPECT_EQ(rec.count("loop"), 2);
    hero->animation().gotoAndPlay("loop");
    hero->advanceTime(1e6f);  // a forever-loop skips most passes silently
    // The Recorder already holds 2 loops from "thrice", so the huge step may add at most 64.
    // Without such a limit the number of queued events would grow with the length of the step.
    EXPECT_LE(rec.count("loop"), 2 + 64);
}

TEST_F(RigTest, PauseHoldsThePlayHeadAndResumeContinues) {
    ArmaturePtr hero = build("hero");
    Recorder rec;
    rec.attach(*hero);
    hero->animation().gotoAndPlay("once");
    steps(*hero, 3);
    hero->animation().stop();
    EXPECT_FALSE(hero->animation().isPlaying());
    steps(*hero, 20);
    // The play head counts in frames, so three steps leave it at 3 however many follow while
    // stopped.
    EXPECT_FLOAT_EQ(hero->animation().currentTime(), 3);
    EXPECT_EQ(rec.count("complete"), 0);
    EXPECT_EQ(rec.count("label:handLA_legRB"), 0);

    hero->animation().play();
    // Six steps move the head from 3 to 9, past the label on frame 5 but short of the end at 10;
    // the single step below then completes it.
    steps(*hero, 6);
    EXPECT_EQ(rec.count("label:handLA_legRB"), 1);
    EXPECT_EQ(rec.count("complete"), 0);
    steps(*hero, 1);
    EXPECT_EQ(rec.count("complete"), 1);

    hero->animation().play();  // resuming a finished animation changes nothing
    steps(*hero, 5);
    EXPECT_EQ(rec.count("complete"), 1);
    EXPECT_EQ(rec.count("start"), 1);
}

// The ten steps would finish "once" if it were running, so x = 0 and no completion show that a
// stop before the first update holds frame 0.
TEST_F(RigTest, StartedAndPausedShowsTheFirstFrame) {
    ArmaturePtr hero = build("hero");
    hero->animation().gotoAndPlay("once");
    hero->animation().stop();
    steps(*hero, 10);
    EXPECT_FLOAT_EQ(hero->getBone("body")->local().x, 0);
    EXPECT_FALSE(hero->animation().isComplete());
}

// The data's scale and the runtime scale are multiplied: "slow" has ten frames at 0.5 and needs 20
// steps, or 10 when the runtime scale of 2 brings the product back to 1.
TEST_F(RigTest, TimeScalesMultiply) {
    struct Case {
        const char* animation;
        float runtimeScale;
        int stepsToComplete;
    } cases[] = {
        {"once", 1, 10},
        {"once", 2, 5},   // runtime scale
        {"slow", 1, 20},  // data scale 0.5
        {"slow", 2, 10},  // both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        ArmaturePtr hero = build("hero");
        int done = -1;
        int step = 0;
        hero->addEventListener(Type::Complete, [&](const AnimationEvent&) { done = step; });
        hero->animation().gotoAndPlay(c.animation);
        hero->animation().setTimeScale(c.runtimeScale);
        // Stopping once done is set keeps the step of the first completion; 40 steps is the limit
        // if none arrives.
        for (step = 1; step <= 40 && done < 0; ++step)
            hero->advanceTime(engine::anim::WorldClock::FRAME_SECONDS);
        EXPECT_EQ(done, c.stepsToComplete);
    }
}

TEST_F(RigTest, BonesTweenAndStepBetweenKeys) {
    ArmaturePtr hero = build("hero");
    hero->animation().gotoAndPlay("once");
    steps(*hero, 4);
    // Body x is tweened from 0 to 100 over ten frames, so step 4 gives 40. The head's rotation has
    // no tween and jumps from 0 to 90 at frame 5.
    EXPECT_FLOAT_EQ(hero->getBone("body")->local().x, 40);
    EXPECT_FLOAT_EQ(hero->getBone("head")->local().rotation, 0) << "step key holds";
    steps(*hero, 1);
    EXPECT_FLOAT_EQ(hero->getBone("head")->local().rotation, 90);
    // Setup pose of a bone without keys, and world matrices through the chain.
    EXPECT_FLOAT_EQ(hero->getBone("head")->local().y, -40);
    engine::Point headOrigin = hero->getBone("head")->worldMatrix().transform(0, 0);
    // At frame 5 the body is at (50, -50) and the head sits 40 above it, which gives (50, -90).
    EXPECT_NEAR(headOrigin.x, 50, 1e-4);
    EXPECT_NEAR(headOrigin.y, -90, 1e-4);
    // The head turned 90 degrees clockwise: its +x points down the screen.
    engine::Point along = hero->getBone("head")->worldMatrix().transform(10, 0);
    EXPECT_NEAR(along.x, 50, 1e-4);
    EXPECT_NEAR(along.y, -80, 1e-4);
}

TEST_F(RigTest, PicturesSitOnTheirPivot) {
    ArmaturePtr hero = build("hero");
    // bodyPic has pivot (10, 20) on bone body at (0, -50).
    engine::Point p = hero->getSlot("bodyPic")->worldMatrix().transform(10, 20);
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -50, 1e-4);
    // Without a pivot a picture is centred: face (20 x 30) on head at (0, -90).
    engine::Point c = hero->getSlot("face")->worldMatrix().transform(10, 15);
    EXPECT_NEAR(c.x, 0, 1e-4);
    EXPECT_NEAR(c.y, -90, 1e-4);
}

TEST_F(RigTest, DisplayVariantsSwitchByNameAndIndex) {
    ArmaturePtr hero = build("hero");
    engine::anim::Slot* face = hero->getSlot("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->displayCount(), 3);
    EXPECT_EQ(face->displayIndex(), 0);
    EXPECT_EQ(face->frame()->name, "faceA0000");

    EXPECT_TRUE(face->setDisplayByName("faceB0000"));
    EXPECT_EQ(face->displayIndex(), 1);
    EXPECT_EQ(face->frame()->name, "faceB0000");
    // An unknown name returns false and keeps the variant that is showing.
    EXPECT_FALSE(face->setDisplayByName("nope"));
    EXPECT_EQ(face->displayIndex(), 1);

    face->setDisplayIndex(7);  // out of range: ignored
    EXPECT_EQ(face->displayIndex(), 1);
    face->setDisplayIndex(-1);
    EXPECT_EQ(face->frame(), nullptr);
    EXPECT_EQ(hero->getSlot("empty")->frame(), nullptr) << "display -1 in the data";

    // An animation key switches the variant when passed; a later change by code stays until
    // the animation's own value changes again.
    face->setDisplayIndex(0);
    hero->animation().gotoAndPlay("fade");
    steps(*hero, 4);
    EXPECT_EQ(face->displayIndex(), 2) << "before its first key a timeline holds that key";
    // The timeline still holds 2 during the next three steps. Only a change in its value is
    // written to the slot, so the 1 set here is not overwritten.
    face->setDisplayIndex(1);
    steps(*hero, 3);
    EXPECT_EQ(face->displayIndex(), 1);
}

TEST_F(RigTest, SlotAlphaFromDataCodeAndTimeline) {
    ArmaturePtr hero = build("hero");
    engine::anim::Slot* stick = hero->getSlot("stick");
    EXPECT_FLOAT_EQ(stick->alpha(), 0.5f);
    stick->setAlpha(3);
    EXPECT_FLOAT_EQ(stick->alpha(), 1);
    stick->setAlpha(-1);
    EXPECT_FLOAT_EQ(stick->alpha(), 0);
    // Back to full alpha, so the 0 expected after gotoAndPlay can come only from the first key of
    // "fade".
    stick->setAlpha(1);

    hero->animation().gotoAndPlay("fade");
    EXPECT_FLOAT_EQ(stick->alpha(), 0) << "the pose applies at once";
    steps(*hero, 5);
    EXPECT_FLOAT_EQ(stick->alpha(), 0.5f);
    steps(*hero, 10);
    EXPECT_FLOAT_EQ(stick->alpha(), 1);
    stick->setAlpha(0);  // the finished animation no longer changes it
    steps(*hero, 3);
    EXPECT_FLOAT_EQ(stick->alpha(), 0);
    // Another animation without an alpha timeline leaves it alone too.
    hero->animation().gotoAndPlay("once");
    steps(*hero, 3);
    EXPECT_FLOAT_EQ(stick->alpha(), 0);
}

TEST_F(RigTest, PictureReplacementAtRunTime) {
    ArmaturePtr hero = build("hero");
    engine::anim::Slot* stick = hero->getSlot("stick");
    engine::render::Frame other;
    other.region = {0, 0, 40, 10};
    other.name = "other";
    stick->replacePicture(other);
    EXPECT_EQ(stick->frame()->name, "other");
    // Centred on the new size.
    engine::Point c = stick->worldMatrix().transform(20, 5);
    // The replacement is 40 x 10 and its centre is (20, 5), which must fall on the origin of the
    // slot's bone.
    engine::Point bone = stick->bone()->worldMatrix().transform(0, 0);
    EXPECT_NEAR(c.x, bone.x, 1e-4);
    EXPECT_NEAR(c.y, bone.y, 1e-4);
    // This replaces a variant that is not on show; it becomes visible once index 2 is selected.
    hero->getSlot("face")->replacePicture(other, 2);
    hero->getSlot("face")->setDisplayIndex(2);
    EXPECT_EQ(hero->getSlot("face")->frame()->name, "other");
    // The face has three variants, so index 9 is out of range.
    hero->getSlot("face")->replacePicture(other, 9);  // ignored
}

TEST_F(RigTest, NestedChildArmaturesPlayAndReportTwoLevelsDown) {
    ArmaturePtr hero = build("hero");
    engine::anim::Armature* hat = hero->getBone("head")->childArmature();
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->name(), "hat");
    EXPECT_EQ(hat->parent(), hero.get());
    engine::anim::Armature* gem = hat->getSlot("inner")->childArmature();
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->name(), "gem");

    Recorder rec;
    // The prefixes keep the three armatures apart in one shared list, which makes their relative
    // order testable.
    rec.attach(*hero, "hero:");
    rec.attach(*hat, "hat:");
    rec.attach(*gem, "gem:");
    hero->animation().gotoAndPlay("nested");  // starts "spin" on the hat, which starts "shine"
    steps(*hero, 1);
    steps(*hero, 6);
    EXPECT_EQ(rec.count("gem:label:sparkle"), 1);
    EXPECT_EQ(rec.count("hat:label:hatLabel"), 1);
    EXPECT_EQ(rec.count("gem:complete"), 1);
    EXPECT_EQ(rec.count("hat:complete"), 1);
    // Parent events go out before the children's, each level after its own update.
    auto pos = [&](const std::string& s) {
        // Gives the index of the first match; a line that was never recorded yields the list's
        // size and so counts as last.
        return std::find(rec.lines.begin(), rec.lines.end(), s) - rec.lines.begin();
    };
    EXPECT_LT(pos("hero:start"), pos("hat:change"));
    EXPECT_LT(pos("hat:change"), pos("gem:change"));
    EXPECT_LT(pos("gem:label:sparkle"), pos("hat:label:hatLabel"));
}

// Going to a label and stopping poses the hat immediately and sends no events, so the Recorder
// stays empty even after the hero is stepped. An unknown label returns false and leaves the
// current picture in place.
TEST_F(RigTest, ChildArmatureGoesToALabelAndStops) {
    ArmaturePtr hero = build("hero");
    engine::anim::Armature* hat = hero->getBone("head")->childArmature();
    Recorder rec;
    rec.attach(*hat);
    ASSERT_TRUE(hat->animation().gotoAndStopAtLabel("i2"));
    EXPECT_EQ(hat->getSlot("pics")->frame()->name, "hat2") << "applied at once";
    steps(*hero, 10);
    EXPECT_EQ(hat->getSlot("pics")->frame()->name, "hat2");
    ASSERT_TRUE(hat->animation().gotoAndStopAtLabel("i1"));
    EXPECT_EQ(hat->getSlot("pics")->frame()->name, "hat1");
    EXPECT_FALSE(hat->animation().gotoAndStopAtLabel("i9"));
    EXPECT_EQ(hat->getSlot("pics")->frame()->name, "hat1");
    steps(*hero, 3);
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(RigTest, UnknownAnimationChangesNothing) {
    ArmaturePtr hero = build("hero");
    hero->animation().gotoAndPlay("loop");
    EXPECT_FALSE(hero->animation().gotoAndPlay("missing"));
    EXPECT_FALSE(hero->animation().gotoAndStop("missing"));
    // The failed calls must not replace the name of the animation already running.
    EXPECT_EQ(hero->animation().lastAnimationName(), "loop");
}

TEST_F(RigTest, DisposedArmatureGetsNoEvents) {
    ArmaturePtr hero = build("hero");
    Recorder rec;
    rec.attach(*hero);
    // The Recorder was attached first, so it still logs "label:begin" before this listener
    // disposes the hero; the later label and "complete" never arrive.
    hero->addEventListener(Type::FrameLabel, [&](const AnimationEvent& e) {
        if (e.label == "begin") hero->dispose();
    });
    hero->animation().gotoAndPlay("once");
    steps(*hero, 15);
    EXPECT_EQ(rec.lines, (Lines{"change", "start", "label:begin"}));
    EXPECT_TRUE(hero->isDisposed());
    EXPECT_FALSE(hero->hasEventListener(Type::Complete));

    // Queued events of an armature disposed before the update are dropped.
    ArmaturePtr other = build("hero");
    Recorder rec2;
    rec2.attach(*other);
    other->animation().gotoAndPlay("once");
    other->dispose();
    steps(*other, 15);
    EXPECT_TRUE(rec2.lines.empty());
}

// The listener releases the only shared_ptr while advanceTime is still running on the object. The
// armature has to keep itself alive until the dispatch ends, so the second listener is still
// called and the weak pointer expires only afterwards.
TEST_F(RigTest, ListenerMayDropTheLastOwner) {
    ArmaturePtr hero = build("hero");
    int calls = 0;
    hero->addEventListener(Type::FrameLabel, [&](const AnimationEvent&) {
        ++calls;
        hero.reset();  // the armature dies only after its dispatch returns
    });
    hero->addEventListener(Type::FrameLabel, [&](const AnimationEvent&) { ++calls; });
    std::weak_ptr<engine::anim::Armature> weak = hero;
    hero->animation().gotoAndPlay("once");
    hero->advanceTime(engine::anim::WorldClock::FRAME_SECONDS);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(calls, 2);
}

TEST_F(RigTest, ListenersAddedOrRemovedDuringDispatch) {
    ArmaturePtr hero = build("hero");
    Lines got;
    // Captured by reference, because the id is known only after addEventListener returns.
    int selfId = 0;
    selfId = hero->addEventListener(Type::FrameLabel, [&](const AnimationEvent& e) {
        got.push_back("self:" + e.label);
        hero->removeEventListener(selfId);
        hero->addEventListener(Type::FrameLabel,
                               [&](const AnimationEvent& e2) { got.push_back("new:" + e2.label); });
    });
    hero->animation().gotoAndPlay("once");
    steps(*hero, 10);
    // A listener added during a dispatch does not receive the event being sent, otherwise
    // "new:begin" would appear; it starts with the next label.
    EXPECT_EQ(got, (Lines{"self:begin", "new:handLA_legRB"}));
}

// Listeners are called where they are kept, not copied: one that makes the list grow (it
// moves in memory) and removes itself still runs to its end with its own captures intact.
TEST_F(RigTest, AListenerGrowingTheListUnderItselfRunsToItsEnd) {
    ArmaturePtr hero = build("hero");
    Lines got;
    int selfId = 0;
    // Captured by value and too long for the string's inline storage, so reading it after the list
    // has grown and the listener is removed shows whether the capture survived.
    const std::string name = "a name longer than any small buffer";
    selfId = hero->addEventListener(Type::FrameLabel, [&, name](const AnimationEvent& e) {
        for (int i = 0; i < 40; ++i) hero->addEventListener(Type::Complete, [](auto&) {});
        hero->removeEventListener(selfId);
        // A step inside the listener sends the events it queues without disturbing this one.
        hero->advanceTime(0);
        got.push_back(name + ":" + e.label);
    });
    hero->animation().gotoAndPlay("once");
    steps(*hero, 10);
    EXPECT_EQ(got, (Lines{name + ":begin"}));
}

// "thrice" ends on step 12, after three passes of four frames. The "change" queued by the listener
// goes out in that same update, while "start" and the first label wait for the next step, when the
// new animation first advances.
TEST_F(RigTest, ListenerStartingAnAnimationSeesItsChangeAtOnce) {
    ArmaturePtr hero = build("hero");
    Recorder rec;
    rec.attach(*hero);
    hero->addEventListener(Type::Complete, [&](const AnimationEvent& e) {
        if (e.animation == "thrice") hero->animation().gotoAndPlay("once");
    });
    hero->animation().gotoAndPlay("thrice");
    steps(*hero, 12);
    ASSERT_GE(rec.lines.size(), 2u);
    EXPECT_EQ(rec.lines[rec.lines.size() - 2], "complete");
    EXPECT_EQ(rec.lines.back(), "change");
    steps(*hero, 1);
    EXPECT_EQ(rec.lines[rec.lines.size() - 2], "start");
    EXPECT_EQ(rec.lines.back(), "label:begin");
}

}  // namespace

namespace {

// Playing from "i2" sends that label too, although playback began on it, and the single step also
// reaches the end.
TEST_F(RigTest, PlayFromALabelledFrame) {
    ArmaturePtr hero = build("hero");
    engine::anim::Armature* hat = hero->getBone("head")->childArmature();
    Recorder rec;
    rec.attach(*hat);
    ASSERT_TRUE(hat->animation().gotoAndPlayAtLabel("i2"));
    EXPECT_TRUE(hat->animation().isPlaying());
    EXPECT_EQ(hat->getSlot("pics")->frame()->name, "hat2");
    steps(*hero, 1);
    EXPECT_EQ(rec.lines, (Lines{"change", "start", "label:i2", "complete"}));
    EXPECT_FALSE(hat->animation().gotoAndPlayAtLabel("nope"));
}

TEST_F(RigTest, ListenerOfAGoneOwnerIsDropped) {
    ArmaturePtr hero = build("hero");
    int calls = 0;
    auto owner = std::make_unique<engine::core::Owner>();
    hero->addEventListener(
        Type::FrameLabel, [&](const AnimationEvent&) { ++calls; }, owner->token());
    hero->animation().gotoAndPlay("once");
    steps(*hero, 1);
    EXPECT_EQ(calls, 1);
    owner.reset();
    EXPECT_FALSE(hero->hasEventListener(Type::FrameLabel));
    // These steps pass the label on frame 5, which would raise calls to 2 if the listener were
    // still active.
    steps(*hero, 10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
