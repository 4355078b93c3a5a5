/*
 * Drives a button on a real stage with synthetic touches and checks when it triggers, how it looks
 * while pressed and what its listeners may do. Each test builds its own Scene, whose button covers
 * 100..200 by 100..140 in stage coordinates and logs each trigger. Touches are queued on the stage
 * and take effect when a frame is advanced, so a gesture is a sequence of frames: Began,
 * optionally Moved, then Ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTestUtil.h"
#include "engine/display/Button.h"

using namespace engine;
using namespace engine::display;

namespace {

// A 100 x 40 button at (100, 100).
struct Scene {
    Stage stage;
    render::Frame up = testutil::frame(100, 40, "up");
    render::Frame down = testutil::frame(100, 40, "down");
    std::shared_ptr<Button> button = std::make_shared<Button>(up, down);
    std::vector<std::string> log;
    Scene() {
        button->setPosition(100, 100);
        stage.addChild(button);
        button->addEventListener(core::Event::TRIGGERED,
                                 [this](core::Event&) { log.push_back("triggered"); });
    }
    // Queues one phase and advances a frame at once, so button state can be checked right after
    // the call. The fixed id 1 makes successive phases belong to the same finger.
    void touch(TouchPhase p, float x, float y) {
        stage.enqueueTouch(1, p, x, y);
        stage.advanceFrame();
    }
};

}  // namespace

// Where the finger is released decides, not the path it took: (110, 110) is inside again after
// wandering to (400, 600), while x = 201 is one past the right edge at 200.
TEST(Button, TriggersOnReleaseOverIt) {
    struct Case {
        const char* name;
        Point move;
        Point end;
        bool triggers;
    } cases[] = {
        {"tap", {150, 120}, {150, 120}, true},
        {"wander off and back", {400, 600}, {110, 110}, true},
        {"release outside", {150, 120}, {250, 120}, false},
        {"release just outside the edge", {150, 120}, {201, 120}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.touch(TouchPhase::Began, 150, 120);
        s.touch(TouchPhase::Moved, c.move.x, c.move.y);
        s.touch(TouchPhase::Ended, c.end.x, c.end.y);
        EXPECT_EQ(s.log.size(), c.triggers ? 1u : 0u);
        EXPECT_FALSE(s.button->isDown());
    }
}

TEST(Button, TouchThatBeganElsewhereDoesNotTrigger) {
    Scene s;
    s.touch(TouchPhase::Began, 10, 10);
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_TRUE(s.log.empty());
}

TEST(Button, ShrinksAroundItsCentreWhilePressed) {
    Scene s;
    s.touch(TouchPhase::Began, 150, 120);
    EXPECT_TRUE(s.button->isDown());
    EXPECT_EQ(s.button->background().frame().name, "down");
    // Pressed scale is 0.9, so 100 becomes 90 and the box starts near x = 105; the centre stays at
    // 100 + 50 = 150 and 100 + 40 / 2 = 120.
    Rect b = s.button->getBounds(nullptr);
    EXPECT_NEAR(b.width, 90, 1e-3);
    EXPECT_NEAR(b.x + b.width / 2, 150, 1e-3);
    EXPECT_NEAR(b.y + b.height / 2, 120, 1e-3);
    s.touch(TouchPhase::Moved, 400, 400);  // off it: back up
    EXPECT_FALSE(s.button->isDown());
    EXPECT_NEAR(s.button->getBounds(nullptr).width, 100, 1e-3);
    // This release is off the button and adds no trigger, so the single entry expected at the end
    // comes from the second press.
    s.touch(TouchPhase::Ended, 400, 400);

    s.button->setKeepSizeWhenPressed(true);
    s.touch(TouchPhase::Began, 150, 120);
    EXPECT_NEAR(s.button->getBounds(nullptr).width, 100, 1e-3);
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(s.log.size(), 1u);
}

TEST(Button, FaceChildrenShrinkWithItAndTexturesAreReplaceable) {
    Scene s;
    auto label = testutil::quad(50, 10, "label");
    label->setPosition(25, 15);
    s.button->face().addChild(label);
    s.touch(TouchPhase::Began, 150, 120);
    // The label inherits the pressed scale of the face: 50 * 0.9 = 45.
    EXPECT_NEAR(label->getBounds(nullptr).width, 45, 1e-3);
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_NEAR(label->getBounds(nullptr).width, 50, 1e-3);
    // Touches on the face's children still press the button.
    s.touch(TouchPhase::Began, 130, 120);
    s.touch(TouchPhase::Ended, 130, 120);
    EXPECT_EQ(s.log.size(), 2u);

    s.button->setUpState(testutil::frame(100, 40, "up2"));
    EXPECT_EQ(s.button->background().frame().name, "up2");
    // Without a down frame the pressed button keeps showing its up frame.
    s.button->setDownState(std::nullopt);
    s.touch(TouchPhase::Began, 150, 120);
    EXPECT_EQ(s.button->background().frame().name, "up2");
    s.touch(TouchPhase::Ended, 150, 120);
}

TEST(Button, DisabledIgnoresTouches) {
    Scene s;
    s.button->setEnabled(false);
    s.touch(TouchPhase::Began, 150, 120);
    EXPECT_FALSE(s.button->isDown());
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_TRUE(s.log.empty());
    s.button->setEnabled(true);
    s.touch(TouchPhase::Began, 150, 120);
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(s.log.size(), 1u);
}

TEST(Button, TriggeredBubbles) {
    Scene s;
    int seen = 0;
    s.stage.addEventListener(core::Event::TRIGGERED, [&](core::Event& e) {
        EXPECT_EQ(e.target(), s.button.get());
        ++seen;
    });
    s.touch(TouchPhase::Began, 150, 120);
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(seen, 1);
}

// The listener disposes the button and drops the scene's own reference while the button is still
// dispatching, so the dispatch and the touch handling around it must survive losing these owners.
TEST(Button, ListenerMayDestroyTheButtonOnTrigger) {
    Scene s;
    s.button->addEventListener(core::Event::TRIGGERED, [&](core::Event&) {
        s.button->removeFromParent(true);
        s.button.reset();
    });
    s.touch(TouchPhase::Began, 150, 120);
    s.touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(s.button, nullptr);
}
