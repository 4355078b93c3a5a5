/*
 * Queues touches on a stage, advances it frame by frame and checks who hears them, in what order
 * and with which target. A touch takes its target when it begins and keeps it until it ends; its
 * events go to the target first and then up through the parents to the stage. Most of the tests
 * write what listeners see into a log of short strings and compare the whole log, so a missing,
 * extra or misplaced event fails them. The later tests take objects away or cut fingers off in the
 * middle of a gesture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DisplayTestUtil.h"
#include "engine/display/Button.h"
#include "engine/display/TouchEvent.h"

using namespace engine;
using namespace engine::display;
using testutil::nameOf;
using testutil::quad;
using testutil::sprite;

namespace {

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
    }
    // Reached only by a value outside the three phases; it also gives the function a result on
    // that path.
    return "?";
}

// Records every touch event each listener sees as "listener:phase@target".
struct Recorder {
    std::vector<std::string> log;
    void listen(DisplayObject& obj) {
        // The listener keeps the addresses of both the object and this recorder, so the recorder
        // must stay where it is while touches are being dispatched.
        DisplayObject* o = &obj;
        obj.on<TouchEvent>(TouchEvent::TOUCH, [this, o](TouchEvent& e) {
            log.push_back(nameOf(o) + ":" + phaseName(e.touch().phase()) + "@" +
                          nameOf(e.touch().target()));
        });
    }
};

// stage > panel (at 100,100) > {left 0..50, right 60..110} (both 50 high)
struct Scene {
    Stage stage;
    std::shared_ptr<Sprite> panel = sprite("panel");
    std::shared_ptr<Quad> left = quad(50, 50, "left");
    std::shared_ptr<Quad> right = quad(50, 50, "right");
    Recorder rec;
    Scene() {
        panel->setPosition(100, 100);
        right->setX(60);
        panel->addChild(left);
        panel->addChild(right);
        stage.addChild(panel);
    }
    // Queued touches are delivered here, not when they are enqueued.
    void frame() { stage.advanceFrame(); }
};

}  // namespace

TEST(Touch, DispatchOrderCaptureAndBubbling) {
    Scene s;
    s.rec.listen(*s.left);
    s.rec.listen(*s.right);
    s.rec.listen(*s.panel);
    s.rec.listen(s.stage);
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);  // on left
    s.stage.enqueueTouch(1, TouchPhase::Moved, 170, 110);  // now over right: still left's
    s.frame();
    s.stage.enqueueTouch(1, TouchPhase::Ended, 400, 700);  // off everything
    s.stage.enqueueTouch(2, TouchPhase::Began, 10, 10);    // on the bare stage
    s.stage.enqueueTouch(2, TouchPhase::Ended, 10, 10);
    s.frame();
    // Target, then panel, then stage, for one touch event after another in the order they were
    // queued. Finger 1 lifts at (400,700), over nothing, yet the release still goes to left.
    // Finger 2 starts on the bare stage, which is then itself the target and hears the touch once.
    std::vector<std::string> expected = {
        "left:began@left",  "panel:began@left",  "stage:began@left",  "left:moved@left",
        "panel:moved@left", "stage:moved@left",  "left:ended@left",   "panel:ended@left",
        "stage:ended@left", "stage:began@stage", "stage:ended@stage",
    };
    EXPECT_EQ(s.rec.log, expected);
    EXPECT_TRUE(s.stage.activeTouches().empty());
}

TEST(Touch, QueueIsDrainedOncePerFrame) {
    Scene s;
    s.rec.listen(s.stage);
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    EXPECT_TRUE(s.rec.log.empty());
    s.frame();
    EXPECT_EQ(s.rec.log.size(), 1u);
    // A move without a began, and touches queued by a listener, wait or vanish.
    s.stage.enqueueTouch(9, TouchPhase::Moved, 1, 1);
    s.stage.addEventListener(TouchEvent::TOUCH, [&](core::Event&) {
        // The recorder was added to the stage first and has already logged the move when this
        // runs, so the size is 2 at that moment. The release queued here waits for the next frame:
        // the log still holds 2 entries after this one.
        if (s.rec.log.size() == 2) s.stage.enqueueTouch(1, TouchPhase::Ended, 110, 110);
    });
    s.stage.enqueueTouch(1, TouchPhase::Moved, 115, 110);
    s.frame();
    EXPECT_EQ(s.rec.log.size(), 2u);
    s.frame();
    EXPECT_EQ(s.rec.log.back(), "stage:ended@left");
}

TEST(Touch, ListenersAddedMidGestureGetLaterMoves) {
    Scene s;
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    s.frame();
    // The path to the listeners is not fixed when the finger goes down: a listener added to a
    // parent afterwards hears the rest of the gesture, but not the start it missed.
    s.rec.listen(*s.panel);
    s.stage.enqueueTouch(1, TouchPhase::Moved, 120, 110);
    s.stage.enqueueTouch(1, TouchPhase::Ended, 120, 110);
    s.frame();
    EXPECT_EQ(s.rec.log, (std::vector<std::string>{"panel:moved@left", "panel:ended@left"}));
}

TEST(Touch, StopPropagationKeepsItFromParents) {
    Scene s;
    // This listener sits on the target, so the event stops before it reaches the panel or the
    // stage.
    s.left->addEventListener(TouchEvent::TOUCH, [](core::Event& e) { e.stopPropagation(); });
    s.rec.listen(s.stage);
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    s.frame();
    EXPECT_TRUE(s.rec.log.empty());
}

TEST(Touch, MovementInAnyObjectsSpace) {
    Scene s;
    s.panel->setScale(2);  // panel space is half the stage's
    std::vector<Point> inPanel, inStage;
    Point location;
    s.left->on<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        // Filtering by phase gives null for the Began event, so only the two moves are measured.
        const Touch* t = e.getTouch(s.panel.get(), TouchPhase::Moved);
        if (!t) return;
        // Movement is the step since the previous event, not since the start, converted into the
        // given object's space. With the panel at scale 2, a stage step of 20 is 10 in the panel;
        // null asks for stage units.
        inPanel.push_back(t->getMovement(s.panel.get()));
        inStage.push_back(t->getMovement(nullptr));
        location = t->getLocation(s.left.get());
    });
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    s.stage.enqueueTouch(1, TouchPhase::Moved, 130, 110);
    s.stage.enqueueTouch(1, TouchPhase::Moved, 130, 100);
    s.frame();
    ASSERT_EQ(inPanel.size(), 2u);
    EXPECT_EQ(inStage[0], (Point{20, 0}));
    EXPECT_EQ(inStage[1], (Point{0, -10}));
    EXPECT_EQ(inPanel[0], (Point{10, 0}));
    EXPECT_EQ(inPanel[1], (Point{0, -5}));
    // The last point, (130,100), is (30,0) from the panel's corner. Halved by the scale that is
    // (15,0) in left, which sits at the panel's origin.
    EXPECT_EQ(location, (Point{15, 0}));
}

TEST(Touch, GetTouchFiltersByTargetAndPhase) {
    Scene s;
    int hits = 0;
    s.panel->on<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        // Asking for the panel finds a touch on its child: the filter accepts the object or
        // anything inside it. The sibling `right` is not an ancestor of the target and gives null.
        EXPECT_NE(e.getTouch(s.panel.get()), nullptr);
        EXPECT_NE(e.getTouch(s.left.get(), TouchPhase::Began), nullptr);
        EXPECT_EQ(e.getTouch(s.left.get(), TouchPhase::Ended), nullptr);
        EXPECT_EQ(e.getTouch(s.right.get()), nullptr);
        ++hits;
    });
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    s.frame();
    // Without this count the test would pass even if the listener never ran.
    EXPECT_EQ(hits, 1);
}

TEST(Touch, StageTouchOffIgnoresNewTouchesOnly) {
    Scene s;
    s.rec.listen(s.stage);
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    s.frame();
    // Finger 1 is already down and goes on being followed. Finger 2 comes down while the stage is
    // off, so it gets no target and its lift is dropped too. Once the stage is touchable again,
    // finger 3 is taken as usual.
    s.stage.setTouchable(false);
    s.stage.enqueueTouch(2, TouchPhase::Began, 110, 110);
    s.stage.enqueueTouch(1, TouchPhase::Moved, 111, 110);
    s.stage.enqueueTouch(2, TouchPhase::Ended, 110, 110);
    s.frame();
    s.stage.setTouchable(true);
    s.stage.enqueueTouch(3, TouchPhase::Began, 110, 110);
    s.frame();
    EXPECT_EQ(s.rec.log, (std::vector<std::string>{"stage:began@left", "stage:moved@left",
                                                   "stage:began@left"}));
}

TEST(Touch, TargetDestroyedOrRemovedMidGesture) {
    Scene s;
    s.rec.listen(s.stage);
    s.rec.listen(*s.panel);
    s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
    s.stage.enqueueTouch(2, TouchPhase::Began, 170, 110);
    s.frame();
    // left is destroyed, right is taken off the stage but kept.
    s.panel->removeChild(s.left.get());
    s.left.reset();
    s.panel->removeChild(s.right.get());
    s.stage.enqueueTouch(1, TouchPhase::Ended, 110, 110);
    s.stage.enqueueTouch(2, TouchPhase::Ended, 170, 110);
    s.frame();
    // The panel hears no release, as neither quad is in it any more. The stage still hears both:
    // with a null target for the destroyed quad, and with right for the one that was only taken
    // off.
    std::vector<std::string> expected = {"panel:began@left",  "stage:began@left",
                                         "panel:began@right", "stage:began@right",
                                         "stage:ended@null",  "stage:ended@right"};
    EXPECT_EQ(s.rec.log, expected);
}

TEST(Touch, StageListenersSeeTouchesOnButtons) {
    Stage stage;
    auto button = std::make_shared<Button>(testutil::frame(100, 40));
    button->setName("button");
    button->setPosition(50, 50);
    stage.addChild(button);
    Recorder rec;
    rec.listen(stage);
    int triggered = 0;
    button->addEventListener(core::Event::TRIGGERED, [&](core::Event&) { ++triggered; });
    stage.enqueueTouch(1, TouchPhase::Began, 60, 60);
    stage.enqueueTouch(1, TouchPhase::Ended, 60, 60);
    stage.advanceFrame();
    EXPECT_EQ(triggered, 1);
    ASSERT_EQ(rec.log.size(), 2u);
    // Only the first 12 characters are compared, up to and including the "@", so it does not
    // matter which object of the button is the target.
    EXPECT_EQ(rec.log[0].substr(0, 12), "stage:began@");
}

TEST(Touch, ListenerThatFreesItsAncestorsMidBubbleIsSafe) {
    Stage stage;
    auto screen = sprite("screen");
    auto item = quad(50, 50, "item");
    screen->addChild(item);
    stage.addChild(screen);
    std::weak_ptr<Sprite> weakScreen = screen;
    std::string log;
    item->addEventListener(TouchEvent::TOUCH, [&](core::Event&) {
        log += "item ";
        // Together with the two resets this drops the test's last references to the screen and the
        // item while the item's own listener is still running. The dispatch has to keep alive what
        // it needs until it is done.
        stage.removeChildren(0, -1, true);  // the screen is disposed and freed
        screen.reset();
        item.reset();
    });
    screen->addEventListener(TouchEvent::TOUCH, [&](core::Event&) { log += "screen "; });
    stage.addEventListener(TouchEvent::TOUCH, [&](core::Event&) { log += "stage "; });
    stage.enqueueTouch(1, TouchPhase::Began, 10, 10);
    stage.advanceFrame();
    // The disposed screen hears nothing more; the stage hears it once.
    EXPECT_EQ(log, "item stage ");
    // Whatever the dispatch held on to has been released by the end of the frame.
    EXPECT_TRUE(weakScreen.expired());
}

// A finger cut off before its lift ends as a release where it last was, marked as cut: by its
// own new touch-down, by releaseTouches (a cover over the game) and by cancelTouches (the app
// losing the input). Its later moves and its lift reach nobody.
TEST(Touch, ACutOffFingerEndsAsAReleaseWhereItLastWas) {
    struct Case {
        const char* how;
        std::function<void(Scene&)> cut;
        std::vector<std::string> then;  // what follows the cut release
    };
    const std::vector<Case> cases = {
        {"its own new touch-down",
         [](Scene& s) { s.stage.enqueueTouch(1, TouchPhase::Began, 170, 110); },
         {"stage:began@right"}},
        {"releaseTouches", [](Scene& s) { s.stage.releaseTouches(); }, {}},
        {"cancelTouches", [](Scene& s) { s.stage.cancelTouches(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh scene for every case, so no finger or log entry carries over.
        Scene s;
        s.rec.listen(s.stage);
        std::vector<std::string> ends;
        s.stage.on<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
            const auto& t = e.touch();
            if (t.phase() == TouchPhase::Ended)
                ends.push_back(std::to_string(int(t.globalX())) + (t.cut() ? " cut" : " lift"));
        });
        s.stage.enqueueTouch(1, TouchPhase::Began, 110, 110);
        s.stage.enqueueTouch(1, TouchPhase::Moved, 120, 110);
        s.frame();
        // Drops the touch-down and the move, leaving only what the cut brings.
        s.rec.log.clear();
        c.cut(s);
        s.frame();
        // The release of the old touch comes first; the new touch-down, if there is one, follows
        // it.
        std::vector<std::string> expected = {"stage:ended@left"};
        expected.insert(expected.end(), c.then.begin(), c.then.end());
        EXPECT_EQ(s.rec.log, expected);
        // The x is 120, where the finger last moved to, not the 110 it began at nor the 170 of the
        // new touch-down. The single entry also shows that the cut is reported once.
        EXPECT_EQ(ends, (std::vector<std::string>{"120 cut"}));
        // The finger's own lift, and a lift of a finger no longer down, end nothing more.
        s.rec.log.clear();
        s.stage.enqueueTouch(1, TouchPhase::Moved, 130, 110);
        s.stage.enqueueTouch(1, TouchPhase::Ended, 130, 110);
        s.frame();
        // After releaseTouches or cancelTouches the finger is no longer down, so its move and lift
        // are dropped. After a new touch-down the finger belongs to right and keeps it, although
        // (130,110) lies over left.
        if (c.then.empty()) {
            EXPECT_TRUE(s.rec.log.empty());
        } else {
            EXPECT_EQ(s.rec.log,
                      (std::vector<std::string>{"stage:moved@right", "stage:ended@right"}));
        }
        EXPECT_TRUE(s.stage.activeTouches().empty());
    }
}

// A button under a finger that is cut off lets go without being pressed.
TEST(Touch, ACutOffFingerPressesNoButton) {
    Stage stage;
    auto button = std::make_shared<Button>(testutil::frame(100, 40));
    button->setPosition(50, 50);
    stage.addChild(button);
    int triggered = 0;
    button->addEventListener(core::Event::TRIGGERED, [&](core::Event&) { ++triggered; });
    stage.enqueueTouch(1, TouchPhase::Began, 60, 60);
    stage.advanceFrame();
    // The finger is still over the button, where an ordinary lift would trigger it.
    stage.releaseTouches();
    EXPECT_EQ(triggered, 0);
    // The real lift arrives after the cut and finds no touch to end, so it must not press the
    // button either.
    stage.enqueueTouch(1, TouchPhase::Ended, 60, 60);
    stage.advanceFrame();
    EXPECT_EQ(triggered, 0);
    // A complete tap afterwards triggers once, so the cut has not left the button stuck.
    stage.enqueueTouch(1, TouchPhase::Began, 60, 60);
    stage.enqueueTouch(1, TouchPhase::Ended, 60, 60);
    stage.advanceFrame();
    EXPECT_EQ(triggered, 1);
}
