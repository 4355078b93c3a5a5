#include <gtest/gtest.h>

#include "DisplayTestUtil.h"
#include "bench/AllocationCounter.h"
#include "engine/core/Juggler.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"

using namespace engine;
using namespace engine::display;

// A steady frame must not allocate: the frame loop runs 60 times a second and a benchmark
// draws thousands of sprites. The scene: 2,000 moving sprites (some listening to enter-frame,
// some tweened), a text field, a clipped list partly scrolled out, a masked quad, objects off
// the stage, and
// an HTTP client polled with nothing in flight, as the app does at the end of every frame.
class FrameAllocation : public ::testing::Test {
  protected:
    void build() {
        render::Frame f = testutil::frame(16, 16);
        auto layer = testutil::sprite("layer");
        stage.addChild(layer);
        for (int i = 0; i < 2000; ++i) {
            auto img = std::make_shared<Image>(f);
            img->setPosition(static_cast<float>(i % 480), static_cast<float>(i % 800));
            layer->addChild(img);
            images.push_back(img);
            if (i % 10 == 0) {
                Image* p = img.get();
                img->addEventListener(core::Event::ENTER_FRAME,
                                      [p](core::Event&) { p->setX(p->x() + 1); });
            }
            if (i % 100 == 0)
                tween(juggler, *img, 100.0).to(props::y(*img), 0).to(props::rotation(*img), 3);
        }
        stage.addChild(std::make_shared<TextField>(200, 40, "Score 100"))->setPosition(10, 10);
        auto view = stage.addChild(testutil::sprite("view"));
        view->setClipRect(Rect{0, 0, 100, 100});
        for (int i = 0; i < 10; ++i) view->addChild(testutil::quad(100, 30, "row"))->setY(i * 30.f);
        stage.addChild(testutil::quad(50, 50, "away"))->setX(-500);
        auto masked = stage.addChild(testutil::quad(40, 40, "masked"));
        masked->setPosition(300, 300);
        masked->setMask(testutil::quad(20, 20, "mask"));
        stage.addEventListener(TouchEvent::TOUCH, [&](core::Event&) { ++touches; });
    }

    // Warms up, then counts the allocations of one frame drawn by `r`.
    long steadyFrame(render::Renderer& r) {
        auto frame = [&] {
            stage.advanceFrame();
            juggler.advanceTime(core::FRAME_TIME);
            http.poll();
            stage.render(r);
        };
        for (int i = 0; i < 3; ++i) frame();
        r.resetStats();
        bench::countAllocations(true);
        frame();
        bench::countAllocations(false);
        return bench::allocationsCounted();
    }

    Stage stage;
    core::Juggler juggler;
    net::HttpClient http;
    std::vector<std::shared_ptr<Image>> images;
    int touches = 0;
};

TEST_F(FrameAllocation, SteadyFrameOnTheNullRendererDoesNotAllocate) {
    build();
    render::NullRenderer r;
    EXPECT_EQ(steadyFrame(r), 0);
    // The away quad and the rows outside the clip are culled; the text is its eight glyphs.
    EXPECT_EQ(r.stats().quads, 2000 + 8 + 4 + 2);
}

TEST_F(FrameAllocation, SteadyFrameOnGLDoesNotAllocate) {
    std::string why;
    static auto context = render::GLContext::createOffscreen(480, 800, &why);
    if (!context) GTEST_SKIP() << "no GL context: " << why;
    context->makeCurrent();
    auto r = render::GLRenderer::create(*context, &why);
    ASSERT_TRUE(r) << why;
    build();
    EXPECT_EQ(steadyFrame(*r), 0);
    EXPECT_EQ(r->stats().quads, 2000 + 8 + 4 + 2);
    // The vertex ring is orphaned at most once a frame here, not at every batch.
    EXPECT_LE(r->ringOrphans(), 4);
    images.clear();
    stage.removeChildren(0, -1, true);
}

// What a street or a cooking step does every few frames: a call scheduled again when the last
// one fires, and a tool's touch listener taken off and put back. Once warm, no allocation.
TEST_F(FrameAllocation, ReschedulingCallsAndListenersDoesNotAllocate) {
    // Small captures, as the game's own calls have ([this]).
    struct Calls {
        core::Juggler* juggler;
        DisplayObject* tool;
        int fired = 0;
        void again() {
            ++fired;
            delayedCall(
                *juggler, *tool, core::FRAME_TIME, [this] { again(); }, "again");
        }
    };
    auto tool = stage.addChild(testutil::quad(20, 20, "tool"));
    Calls calls{&juggler, tool.get()};
    delayedCall(
        juggler, *tool, core::FRAME_TIME, [c = &calls] { c->again(); }, "again");
    int rearmed = 0;
    juggler.repeatCall(
        2 * core::FRAME_TIME,
        [&] {
            tool->removeEventListeners(TouchEvent::TOUCH);
            tool->addEventListener(TouchEvent::TOUCH, [this](core::Event&) { ++touches; });
            ++rearmed;
        },
        0);
    render::NullRenderer r;
    for (int i = 0; i < 10; ++i) steadyFrame(r);
    long allocations = 0;
    for (int i = 0; i < 60; ++i) allocations += steadyFrame(r);
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(calls.fired, 60);
    EXPECT_GE(rearmed, 30);
}
