// The juggler reuses finished delayed calls: a reused one behaves as a new one, what a finished
// call held is let go when it finishes, and a call never reuses itself while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"

using namespace engine::core;

TEST(JugglerReuse, AReusedCallKeepsItsOwnDelayRepeatsAndFunction) {
    Juggler j;
    std::vector<int> fired;
    int frame = 0;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i, ++frame) j.advanceTime(FRAME_TIME);
    };
    j.delayedCall(FRAME_TIME, [&] { fired.push_back(100 + frame); });
    step(2);  // fired, compacted, kept spare
    const int start = frame;
    j.repeatCall(
        0.1, [&] { fired.push_back(frame - start); }, 2);
    j.delayedCall(0.05, [&] { fired.push_back(-(frame - start)); });
    step(20);
    // Frames counted from 0: the repeat on frames 5 and 11, the single call on frame 2.
    EXPECT_EQ(fired, (std::vector<int>{100, -2, 5, 11}));
    EXPECT_EQ(j.size(), 0);
}

TEST(JugglerReuse, AFinishedCallLetsGoOfWhatItHeldAtOnce) {
    Juggler j;
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    j.delayedCall(0, [h = std::move(held)] { (void)h; });
    j.advanceTime(FRAME_TIME);
    EXPECT_TRUE(watch.expired());
    // Removed before it fires: the same.
    auto other = std::make_shared<int>(8);
    watch = other;
    uint64_t id = j.delayedCall(1, [o = std::move(other)] { (void)o; });
    j.remove(id);
    EXPECT_TRUE(watch.expired());
}

TEST(JugglerReuse, ACallThatSchedulesFromItsOwnFunctionGetsAFreshOne) {
    Juggler j;
    int outer = 0, inner = 0;
    std::function<void()> chain = [&] {
        ++outer;
        // Removing itself and scheduling in its own call: the running call is not reused.
        j.removeByKey("chain");
        if (outer < 5) j.delayedCall(0, chain, Tag{.key = "chain"});
        j.delayedCall(0, [&] { ++inner; });
        EXPECT_GE(outer, 1);
    };
    j.delayedCall(0, chain, Tag{.key = "chain"});
    for (int i = 0; i < 10; ++i) j.advanceTime(FRAME_TIME);
    EXPECT_EQ(outer, 5);
    EXPECT_EQ(inner, 5);
    EXPECT_EQ(j.size(), 0);
}
