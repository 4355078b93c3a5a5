/*
 * Steps movie clips through a juggler one game frame at a time and checks which frame index shows
 * after the steps. Time comes only from core::FRAME_TIME, so the tests wait on no clock. Listeners
 * for COMPLETE count how often a clip reaches its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DisplayTestUtil.h"
#include "engine/core/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Tweens.h"

using namespace engine;
using namespace engine::display;

namespace {

std::vector<render::Frame> frames(int n) {
    std::vector<render::Frame> out;
    for (int i = 0; i < n; ++i) out.push_back(testutil::frame(10, 10, "f" + std::to_string(i)));
    return out;
}

// Frame index shown after each of `count` game frames.
std::vector<int> run(core::Juggler& j, MovieClip& clip, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        j.advanceTime(core::FRAME_TIME);
        out.push_back(clip.currentFrame());
    }
    return out;
}

}  // namespace

TEST(MovieClip, PlaysAtItsFrameRateAndLoops) {
    core::Juggler j;
    auto clip = std::make_shared<MovieClip>(frames(3), 20);  // 3 game frames per clip frame
    j.add(*clip);
    int completes = 0;
    clip->addEventListener(core::Event::COMPLETE, [&](core::Event&) { ++completes; });
    // The index is read after the advance, so the third entry already shows 1. The ninth advance
    // ends frame 2 and wraps to 0, which is the one COMPLETE counted.
    EXPECT_EQ(run(j, *clip, 10), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->frame().name, "f0");
}

TEST(MovieClip, FractionalRateAndNoLoop) {
    core::Juggler j;
    auto clip = std::make_shared<MovieClip>(frames(3), 7.5f);  // 8 game frames per clip frame
    clip->setLoop(false);
    j.add(*clip);
    int completes = 0;
    clip->addEventListener(core::Event::COMPLETE, [&](core::Event&) { ++completes; });
    auto shown = run(j, *clip, 40);
    // Entry 7 is the eighth advance. Three frames of 8 end at advance 24, so 40 steps run well
    // past the end.
    EXPECT_EQ(shown[6], 0);
    EXPECT_EQ(shown[7], 1);
    EXPECT_EQ(shown[15], 2);
    EXPECT_EQ(shown[39], 2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(clip->finished());
    EXPECT_FALSE(clip->isPlaying());
}

TEST(MovieClip, HeldFramesAndTweenedFrameIndex) {
    core::Juggler j;
    auto clip = std::make_shared<MovieClip>(frames(5), 30);
    j.add(*clip);
    clip->gotoAndStop(3);
    EXPECT_EQ(run(j, *clip, 10), std::vector<int>(10, 3));
    // An index past the end is held to the last frame, 4.
    clip->setCurrentFrame(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    tween(j, *clip, 4.0 / 60, core::Ease::Linear).fromTo(props::currentFrame(*clip), 0, 4);
    EXPECT_EQ(run(j, *clip, 4), (std::vector<int>{1, 2, 3, 4}));
    // On the default ease (out-quad) the index runs ahead: 1.75, 3, 3.75, 4.
    tween(j, *clip, 4.0 / 60).fromTo(props::currentFrame(*clip), 0, 4);
    // The fraction is dropped, not rounded: 1.75 shows 1 and 3.75 shows 3.
    EXPECT_EQ(run(j, *clip, 4), (std::vector<int>{1, 3, 3, 4}));
    // Its fps is tweenable as well.
    clip->gotoAndPlay(0);
    // At zero fps a playing clip stays on its frame.
    clip->setFps(0);
    EXPECT_EQ(run(j, *clip, 3), (std::vector<int>{0, 0, 0}));
}

TEST(MovieClip, DestroyedClipLeavesTheJuggler) {
    core::Juggler j;
    auto clip = std::make_shared<MovieClip>(frames(2), 60);
    j.add(*clip);
    EXPECT_EQ(j.size(), 1);
    // The juggler does not keep the clip alive; its entry is gone after the next advance.
    clip.reset();
    j.advanceTime(core::FRAME_TIME);
    EXPECT_EQ(j.size(), 0);
}
