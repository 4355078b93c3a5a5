// The music of the screen a loading cover leads to is read on a worker while the cover shows,
// so the frame that changes the screen only starts it: decoding a music on the game thread
// (resampled to the device's format) took the frame that entered cooking 13 ms in a window, and
// the stirring ticks the cooking screen reads ahead another millisecond.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/AudioNullBackend.h"
#include "engine/media/SoundSystem.h"
#include "game/cook/GuidePlayer.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/frames/OneStepCookFixture.h"

namespace game::testing {
namespace {

// Tells the files read on the game thread (load) from those read on a worker (decode).
class CountingBackend : public engine::media::AudioNullBackend {
  public:
    std::shared_ptr<engine::media::AudioBuffer> load(const std::string& path) override {
        gameThread.push_back(fileOf(path));
        return adopt(AudioNullBackend::decode(path));
    }
    Decoded decode(const std::string& path) const override {
        {
            std::lock_guard lock(_mutex);
            workers.push_back(fileOf(path));
        }
        return AudioNullBackend::decode(path);
    }
    std::vector<std::string> workerFiles() const {
        std::lock_guard lock(_mutex);
        return workers;
    }
    std::vector<std::string> gameThread;

  private:
    static std::string fileOf(const std::string& path) {
        return path.substr(path.find_last_of('/') + 1);
    }
    mutable std::mutex _mutex;
    mutable std::vector<std::string> workers;
};

class CoverMusicTest : public OneStepCookFixture {
  protected:
    void SetUp() override {
        OneStepCookFixture::SetUp();
        auto backend = std::make_unique<CountingBackend>();
        _backend = backend.get();
        _counted = std::make_unique<engine::media::SoundSystem>(std::move(backend));
        sound().setSystem(_counted.get());
    }
    void TearDown() override {
        sound().setSystem(nullptr);
        OneStepCookFixture::TearDown();
        _counted.reset();
    }
    void openShop0() {
        makeGame();
        manager::ShopMgr::getInstance().nowShopId = 0;
        manager::ShopMgr::getInstance().nowMenuId = 0;
        _game->screen("game")->initialize();
        frames(2);
    }
    // The cooking animations' skeleton data, read on a worker from the cover's first frame, is
    // waited for at the worker's own pace: the cover's parts after it count frames.
    static void awaitCookAnimations() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        auto& ani = manager::AniMgr::getInstance();
        while (!ani.partReady(manager::AniMgr::COOK) && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_TRUE(ani.partReady(manager::AniMgr::COOK));
    }
    CountingBackend* _backend = nullptr;
    std::unique_ptr<engine::media::SoundSystem> _counted;
};

bool has(const std::vector<std::string>& files, const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

TEST_F(CoverMusicTest, TheNextScreensMusicIsReadBehindTheCover) {
    openShop0();
    struct Change {
        const char* id;
        const char* screen;  // entered
        const char* music;   // its file
        int others;          // the screen's own sounds asked for under the cover
    };
    // Into cooking (whose controller's sounds are asked for too) and back out, then the street.
    const Change changes[] = {{"gameToCook", "Cook", "music1.wav", 6},
                              {"cookToGame", "Game", "music3.wav", 0},
                              {"gameToStreet", "Street", "music4.wav", 0}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.id);
        _backend->gameThread.clear();
        const int reading = _counted->preloading();
        events::NavigationEvent ev({.id = c.id, .ani = true});
        _game->dispatchEvent(ev);
        awaitCookAnimations();
        // Taking a music in costs a frame a millisecond: not in the cover's first frames, where
        // the next screen makes its first parts.
        EXPECT_EQ(_counted->preloading(), reading) << "not as the cover rises";
        frames(2);
        EXPECT_EQ(_counted->preloading(), reading) << "nor in the next two frames";
        int cover = 2;
        const int asked = reading + c.others + 1;
        while (_counted->preloading() < asked && _game->nowScreen() != c.screen) {
            frames(1);
            ++cover;
        }
        EXPECT_EQ(_counted->preloading(), asked) << "asked for under the cover";
        EXPECT_NE(_game->nowScreen(), c.screen) << "before the change";
        EXPECT_LE(cover, int(Game::CHANGE_DELAY / 2 * 60) + 1) << "by the cover's middle";
        wait(0.5);
        ASSERT_EQ(_game->nowScreen(), c.screen);
        EXPECT_EQ(sound().playingList(), std::vector<int>{c.music[5] - '0'})
            << "the screen's music plays";
        EXPECT_TRUE(has(_backend->workerFiles(), c.music)) << "read on a worker";
        EXPECT_FALSE(has(_backend->gameThread, c.music)) << "never read on the game thread";
        if (c.screen == std::string("Cook")) {
            for (const char* tick : {"SOUND_HOOK_IN.wav", "SOUND_HOOK_OUT.wav"})
                EXPECT_FALSE(has(_backend->gameThread, tick))
                    << tick << ": the stirring ticks are read on a worker too";
        }
    }
}

// The sounds the cooking controller plays itself are asked for under the cover, not in the frame
// that enters cooking (starting six workers cost it a quarter millisecond): that frame only
// takes the music in.
TEST_F(CoverMusicTest, TheFrameThatEntersCookingStartsNoWorker) {
    // Two steps: the last one's reward sounds are asked for with it.
    cook::CookObj::sources().steps = [](int, int) {
        return std::vector<std::string>{"A_1", "A_2"};
    };
    openShop0();
    const int reading = _counted->preloading();
    events::NavigationEvent ev({.id = "gameToCook", .ani = true});
    _game->dispatchEvent(ev);
    awaitCookAnimations();
    int before = reading;
    for (int f = 0; f < 60 && _game->nowScreen() != "Cook"; ++f) {
        before = _counted->preloading();
        frames(1);
    }
    ASSERT_EQ(_game->nowScreen(), "Cook");
    // The music and the ticks, the clear effect and her tasting (2 + 4), none taken in yet.
    EXPECT_EQ(before, reading + 1 + 6) << "asked for under the cover";
    EXPECT_EQ(_counted->preloading(), before - 1) << "the music taken, nothing asked";
}

// The effects the cooking controller plays itself, after each step (the clear effect, her
// tasting) and at the dish's end (the reward's hearts and coins, the popup over the shop), are
// read on workers before they play: on the game thread they took the reward's frame 5-10 ms.
TEST_F(CoverMusicTest, TheClearAndRewardEffectsAreReadAheadOnWorkers) {
    openShop0();
    manager::SoundMgr::keepLog(true);
    _backend->gameThread.clear();
    Game* root = _game.get();
    auto& app = harness().app();
    std::string result;
    cook::GuidePlayer player(
        [root] { return root; },
        [&app](engine::display::TouchPhase p, float x, float y) { app.touch(p, x, y); },
        [&result](bool ok, const std::string& why) { result = ok ? "ok" : why; }, true);
    auto hook = app.addFrameEndHook([&player](bool) { player.update(); });
    events::NavigationEvent ev({.id = "gameToCook", .ani = true});
    _game->dispatchEvent(ev);
    for (int f = 0; f < 60 * 60 * 5 && !player.finished(); ++f) app.step();
    app.removeFrameEndHook(hook);
    ASSERT_EQ(result, "ok");
    ASSERT_EQ(_game->nowScreen(), "Game");
    const std::vector<std::string> played = sound().log();
    manager::SoundMgr::keepLog(false);
    // A one-step dish clears once, into its reward.
    EXPECT_TRUE(has(played, "sound SOUND_MAT_SUCCESS"));
    EXPECT_TRUE(has(played, "sound SOUND_COOK_COMPLETE"));
    for (const char* s :
         {"SOUND_MAT_SUCCESS", "SOUND_SCENE_CHANGE", "SOUND_TASTE_GOOD0", "SOUND_TASTE_GOOD1",
          "SOUND_COOK_COMPLETE", "SOUND_HEART", "SOUND_COIN", "SOUND_POP_OPEN"}) {
        SCOPED_TRACE(s);
        if (!has(played, std::string("sound ") + s)) continue;
        EXPECT_TRUE(has(_backend->workerFiles(), std::string(s) + ".wav")) << "read on a worker";
        EXPECT_FALSE(has(_backend->gameThread, std::string(s) + ".wav"))
            << "never read on the game thread";
    }
}

}  // namespace
}  // namespace game::testing
