#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioMixerBackend.h"
#include "engine/media/SoundSystem.h"
#include "sound_wav.h"

using engine::media::AudioMixerBackend;
using engine::media::SoundChannel;
using engine::media::SoundSystem;

namespace {

// The device back end on SDL's dummy driver: only what does not depend on the mixer's own
// pace is checked here (the null back end covers timing).
class SoundMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir = std::filesystem::temp_directory_path() /
              (std::string("sound_mixer_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        sound_test::writeWav(dir / "long.wav", 22050 * 30);  // far longer than the test
        auto backend = AudioMixerBackend::open();
        if (!backend) GTEST_SKIP() << "no audio device";
        sounds = std::make_unique<SoundSystem>(std::move(backend), dir.string());
    }
    void TearDown() override {
        sounds.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<SoundSystem> sounds;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
};

TEST_F(SoundMixerTest, OnlyOneDeviceBackEndAtATime) {
    EXPECT_EQ(AudioMixerBackend::open(), nullptr);
}

TEST_F(SoundMixerTest, StoppedChannelsReportNothingAndTheirVoicesComeBack) {
    auto sound = sounds->load("long");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->durationMs(), 30000, 1);
    int events = 0;
    for (int round = 0; round < 3; ++round) {
        // More plays than the mixer has channels at first: it grows.
        std::vector<SoundChannel> chs;
        for (int i = 0; i < 40; ++i) {
            chs.push_back(sounds->play(sound, 2, 500.0 * i));
            ASSERT_TRUE(chs.back()) << i;
            chs.back().onComplete(owner, [&] { ++events; });
        }
        chs[3].setVolume(0.5f);
        chs[4].pause();
        chs[4].resume();
        sounds->update();
        for (auto& ch : chs) EXPECT_TRUE(ch.playing());
        sounds->stopAll();
        sounds->update();
        EXPECT_EQ(sounds->playingCount(), 0);
    }
    EXPECT_EQ(events, 0);
}

// The sounds are 16-bit mono at 22,050 Hz; the device is asked for that, and a sound is held as
// it is stored: a second of it 44,100 bytes, not widened to stereo at twice the rate (four
// times as many).
TEST_F(SoundMixerTest, ASoundIsHeldAsItIsStored) {
    sound_test::writeWav(dir / "second.wav", 22050);
    auto decoded = sounds->backend().decode((dir / "second.wav").string());
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.pcm.size(), 44100u);
    EXPECT_NEAR(decoded.durationMs, 1000, 1);
}

TEST_F(SoundMixerTest, OffsetPastTheEndCompletesOnTheNextUpdate) {
    auto sound = sounds->load("long");
    ASSERT_TRUE(sound);
    SoundChannel ch = sounds->play(sound, 1, 31000);
    ASSERT_TRUE(ch);
    bool done = false;
    ch.onComplete(owner, [&] { done = true; });
    sounds->update();
    EXPECT_TRUE(done);
    EXPECT_FALSE(ch.playing());
}

}  // namespace
