/*
 * Tests SoundSystem and its SoundChannel handles on a virtual clock, without an audio device. Time
 * moves only when a test calls update(), and sixty updates make a second, so completions can be
 * pinned to an exact frame. The fixture writes two short sounds to a directory of its own, loads
 * them, and keeps a plain pointer to the null back end to look at voices from below. Callbacks
 * append to a shared log, whose order and gaps show which completions were delivered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/media/AudioNullBackend.h"
#include "engine/media/SoundSystem.h"
#include "sound_wav.h"

using engine::media::AudioNullBackend;
using engine::media::Sound;
using engine::media::SoundChannel;
using engine::media::SoundSystem;

namespace {

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() {
        dir = std::filesystem::temp_directory_path() /
              ("sound_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        sound_test::writeWav(dir / "tenth.wav", 2205);    // 0.1 s
        sound_test::writeWav(dir / "second.wav", 22050);  // 1 s
        auto backend = std::make_unique<AudioNullBackend>();
        // The pointer is taken before the back end moves into SoundSystem, which owns it from then
        // on. It may be used only while `sounds` is alive.
        null = backend.get();
        sounds = std::make_unique<SoundSystem>(std::move(backend), dir.string());
        tenth = sounds->load("tenth");
        second = sounds->load("second");
    }
    ~SoundTest() override {
        sounds.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Frames until the channel completes (its callback runs), or -1 within `limit` frames.
    int framesToComplete(SoundChannel ch, int limit = 400) {
        bool done = false;
        ch.onComplete(owner, [&] { done = true; });
        // Counting starts at 1, so the result is the number of the update that delivered the
        // completion. The limit of 400 leaves room for the longest case, 300 frames.
        for (int f = 1; f <= limit; ++f) {
            sounds->update();
            if (done) return f;
        }
        return -1;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) sounds->update();
    }

    std::filesystem::path dir;
    AudioNullBackend* null = nullptr;
    std::unique_ptr<SoundSystem> sounds;
    std::shared_ptr<Sound> tenth, second;
    // Callbacks are tied to the life of the owner they are registered with. This one lasts as long
    // as the fixture, so its callbacks aren't cancelled by accident.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> log;
};

struct CompletionCase {
    const char* sound;
    int loops;
    double startMs;
    int frame;  // the frame whose update delivers the completion
};

class SoundCompletion : public SoundTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(SoundCompletion, OnTheVirtualClock) {
    const CompletionCase& c = GetParam();
    auto sound = sounds->load(c.sound);
    ASSERT_TRUE(sound);
    SoundChannel ch = sounds->play(sound, c.loops, c.startMs);
    ASSERT_TRUE(ch);
    EXPECT_EQ(framesToComplete(ch), c.frame);
    EXPECT_FALSE(ch.playing());
    EXPECT_EQ(null->activeVoices(), 0);
}

// The frame is the played length times 60 per second, where a loop runs from the offset to the
// end. Two loops of the 100 ms sound from 50 ms play 2 * 50 = 100 ms, so 6 frames; three from the
// start play 300 ms, so 18.
const CompletionCase COMPLETION_CASES[] = {
    {"tenth", 1, 0, 6},    // six frames make 0.1 s
    {"tenth", 0, 0, 6},    // no loop count plays once
    {"tenth", 3, 0, 18},   // every loop plays in full
    {"tenth", 2, 50, 6},   // each loop starts again at the offset
    {"tenth", 1, 200, 1},  // an offset past the end ends on the next frame
    {"second", 1, 500, 30}, {"second", 5, 0, 300},
};

INSTANTIATE_TEST_SUITE_P(Sound, SoundCompletion, ::testing::ValuesIn(COMPLETION_CASES));

TEST_F(SoundTest, LoadCachesByNameAndRejectsOtherNames) {
    EXPECT_EQ(sounds->load("tenth"), tenth);
    EXPECT_NEAR(tenth->durationMs(), 100, 1e-9);
    EXPECT_EQ(tenth->name(), "tenth");
    EXPECT_EQ(sounds->load("missing"), nullptr);
    // The file really exists one level up, so the null result below shows that the name is
    // refused, not that nothing was found. It lies outside the fixture's directory and has to be
    // removed by the test itself.
    sound_test::writeWav(dir.parent_path() / "outside.wav", 100);
    EXPECT_EQ(sounds->load("../outside"), nullptr);
    EXPECT_EQ(sounds->load("a/b"), nullptr);
    EXPECT_EQ(sounds->load(""), nullptr);
    std::filesystem::remove(dir.parent_path() / "outside.wav");
    // Not a sound at all.
    std::ofstream(dir / "junk.wav") << "not a sound";
    EXPECT_EQ(sounds->load("junk"), nullptr);
    EXPECT_FALSE(sounds->play(std::shared_ptr<Sound>()));
}

TEST_F(SoundTest, OverlappingPlaysAreSeparateChannelsCompletingInOrder) {
    SoundChannel a = sounds->play(tenth);
    frames(2);
    SoundChannel b = sounds->play(tenth);
    SoundChannel c = sounds->play(tenth);
    EXPECT_NE(a.id(), b.id());
    EXPECT_NE(b.id(), c.id());
    EXPECT_EQ(sounds->playingCount(), 3);
    EXPECT_EQ(null->activeVoices(), 3);
    a.onComplete(owner, [&] { log.push_back("a"); });
    c.onComplete(owner, [&] { log.push_back("c"); });
    b.onComplete(owner, [&] { log.push_back("b"); });
    // These four frames bring `a` to its sixth but b and c only to their fourth. Two more end both
    // in the same update, and they report in the order they were played, although c registered its
    // callback first.
    frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(sounds->playingCount(), 0);
}

TEST_F(SoundTest, StopEndsSilentlyAndAStaleHandleNeverTouchesALaterPlay) {
    SoundChannel a = sounds->play(second);
    a.onComplete(owner, [&] { log.push_back("a"); });
    frames(10);
    a.stop();
    EXPECT_FALSE(a.playing());
    // The next play takes the freed voice; the old handle must not reach it.
    SoundChannel b = sounds->play(tenth);
    b.onComplete(owner, [&] { log.push_back("b"); });
    a.stop();
    a.setVolume(0.2f);
    a.pause();
    EXPECT_TRUE(b.playing());
    EXPECT_FLOAT_EQ(b.volume(), 1.0f);
    // Long enough for the one-second sound to have ended had it not been stopped, so its absence
    // from the log means that stop() cancelled the completion.
    frames(120);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    SoundChannel empty;
    empty.stop();
    EXPECT_FALSE(empty.playing());
}

// Sounds played and ended over and over (a pan's stirring ticks) take the entries of the
// channels that ended: once warm, a play and its end allocate nothing, and an entry taken
// over carries nothing of its last play: not its listeners, not its handle.
TEST_F(SoundTest, EndedChannelsAreReusedWithoutAllocating) {
    for (int i = 0; i < 3; ++i) {
        sounds->play(tenth);
        sounds->play(tenth);
        frames(10);
    }
    long allocations = 0;
    for (int i = 0; i < 20; ++i) {
        bench::countAllocations(true);
        SoundChannel a = sounds->play(tenth);
        SoundChannel b = sounds->play(tenth);
        frames(10);
        // Counting stops before the expectations, so only the plays and updates are measured. Ten
        // frames are enough for both six-frame sounds to end and free their entries for the next
        // round.
        bench::countAllocations(false);
        allocations += bench::allocationsCounted();
        EXPECT_FALSE(a.playing());
        EXPECT_FALSE(b.playing());
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(sounds->playingCount(), 0);

    SoundChannel old = sounds->play(tenth);
    old.onComplete(owner, [&] { log.push_back("old"); });
    frames(10);
    SoundChannel next = sounds->play(second);
    next.onComplete(owner, [&] { log.push_back("next"); });
    EXPECT_NE(old.id(), next.id());
    old.stop();
    old.setVolume(0.2f);
    EXPECT_TRUE(next.playing());
    EXPECT_FLOAT_EQ(next.volume(), 1.0f);
    frames(70);
    EXPECT_EQ(log, (std::vector<std::string>{"old", "next"}));
}

TEST_F(SoundTest, StopAllStopsEveryChannelWithoutEvents) {
    std::vector<SoundChannel> chs;
    for (int i = 0; i < 5; ++i) {
        // At 999 loops none of these ends by itself during the test, so stopAll() alone accounts
        // for the silence.
        chs.push_back(sounds->play(i % 2 ? tenth : second, 999));
        chs.back().onComplete(owner, [&] { log.push_back("done"); });
    }
    sounds->stopAll();
    EXPECT_EQ(sounds->playingCount(), 0);
    EXPECT_EQ(null->activeVoices(), 0);
    for (auto& ch : chs) EXPECT_FALSE(ch.playing());
    frames(120);
    EXPECT_TRUE(log.empty());
    // Playing goes on afterwards.
    EXPECT_EQ(framesToComplete(sounds->play(tenth)), 6);
}

TEST_F(SoundTest, GoneOwnerGetsNothingOthersStillDo) {
    auto other = std::make_shared<int>(1);
    SoundChannel ch = sounds->play(tenth);
    ch.onComplete(other, [&] { log.push_back("other"); });
    ch.onComplete(owner, [&] { log.push_back("owner"); });
    other.reset();
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"owner"}));

    // An owner dropped by an earlier callback of the same frame gets nothing either.
    auto first = std::make_shared<int>(2);
    auto second_ = std::make_shared<int>(3);
    SoundChannel x = sounds->play(tenth);
    SoundChannel y = sounds->play(tenth);
    // x was played first, so its callback runs first and drops the owner of y within the same
    // update. The owner must therefore be checked right before each call; a list of live callbacks
    // gathered beforehand would still run y's.
    x.onComplete(first, [&] {
        log.push_back("x");
        second_.reset();
    });
    y.onComplete(second_, [&] { log.push_back("y"); });
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"owner", "x"}));
}

TEST_F(SoundTest, OwnerTokenOfADisposedOwnerGetsNothing) {
    // Game objects own their callbacks through core tokens: disposing cancels them even while
    // the object itself lives on.
    engine::core::Owner kept, disposed;
    auto gone = std::make_unique<engine::core::Owner>();
    SoundChannel ch = sounds->play(tenth);
    ch.onComplete(disposed.token(), [&] { log.push_back("disposed"); });
    ch.onComplete(gone->token(), [&] { log.push_back("gone"); });
    ch.onComplete(kept.token(), [&] { log.push_back("kept"); });
    // A default token belongs to no owner, so nothing can cancel it and its callback runs.
    ch.onComplete(engine::core::LifeToken(), [&] { log.push_back("nobody's"); });
    disposed.cancelOwned();
    gone.reset();
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "nobody's"}));
}

TEST_F(SoundTest, CallbacksMayPlayAndStopSounds) {
    SoundChannel looping = sounds->play(second, 999);
    SoundChannel chained;
    SoundChannel ch = sounds->play(tenth);
    ch.onComplete(owner, [&] {
        log.push_back("first");
        looping.stop();
        // This runs inside update(), so channels are stopped and added while completions are being
        // delivered. The new one must still be playing after that update and finish within the
        // next six.
        chained = sounds->play(tenth);
        chained.onComplete(owner, [&] { log.push_back("chained"); });
    });
    frames(6);
    EXPECT_FALSE(looping.playing());
    EXPECT_TRUE(chained.playing());
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(SoundTest, PausedChannelWaitsVolumeIsKeptAndClamped) {
    SoundChannel ch = sounds->play(tenth, 1, 0, 0.5f);
    EXPECT_FLOAT_EQ(ch.volume(), 0.5f);
    ch.setVolume(3.0f);
    EXPECT_FLOAT_EQ(ch.volume(), 1.0f);
    ch.setVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(ch.volume(), 0.0f);
    ch.setVolume(0.25f);
    EXPECT_FLOAT_EQ(null->volume(0), 0.25f);
    bool done = false;
    ch.onComplete(owner, [&] { done = true; });
    frames(3);
    ch.pause();
    EXPECT_TRUE(null->paused(0));
    // Three of the six frames have played, and the thirty paused ones don't count. After resuming,
    // two more reach the fifth and the third completes the sound.
    frames(30);
    EXPECT_FALSE(done);
    EXPECT_TRUE(ch.playing());
    ch.resume();
    frames(2);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

TEST_F(SoundTest, HandlesOutliveTheSystemSafely) {
    SoundChannel ch = sounds->play(second);
    ch.onComplete(owner, [&] { log.push_back("late"); });
    // From here the handle refers to a system that is gone. Its calls must do nothing, its volume
    // reads 0, and neither the callback registered before nor the one added afterwards may run.
    sounds.reset();
    ch.stop();
    ch.setVolume(0.5f);
    ch.onComplete(owner, [&] { log.push_back("later"); });
    EXPECT_FALSE(ch.playing());
    EXPECT_EQ(ch.volume(), 0.f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
