#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "DisplayTestUtil.h"
#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Every plain form is replaced, so allocation and release always pair up.
namespace {
void* counted(std::size_t n) noexcept {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace engine;
using namespace engine::display;

// A steady frame of many moving sprites must not allocate: the frame loop runs 60 times a
// second and a benchmark draws thousands of sprites.
TEST(FrameAllocation, SteadyFrameOfManySpritesDoesNotAllocate) {
    render::NullRenderer r;
    Stage stage;
    core::Juggler juggler;
    render::Frame f = testutil::frame(16, 16);
    auto layer = testutil::sprite("layer");
    stage.addChild(layer);
    std::vector<std::shared_ptr<Image>> images;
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
    int touches = 0;
    stage.addEventListener(TouchEvent::TOUCH, [&](core::Event&) { ++touches; });
    auto frame = [&] {
        stage.advanceFrame();
        juggler.advanceTime(core::FRAME_TIME);
        stage.render(r);
    };
    for (int i = 0; i < 3; ++i) frame();  // warm up
    r.resetStats();
    counting = true;
    frame();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(r.stats().quads, 2000);
    EXPECT_EQ(r.stats().drawCalls, 1);
}
