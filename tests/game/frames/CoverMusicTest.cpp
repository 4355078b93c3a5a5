// The music of the screen a loading cover leads to is read on a worker while the cover shows,
// so the frame that changes the screen only starts it: decoding a music on the game thread
// (resampled to the device's format) took the frame that entered cooking 13 ms in a window, and
// the stirring ticks the cooking screen reads ahead another millisecond.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/media/AudioNullBackend.h"
#include "engine/media/SoundSystem.h"
#include "game/cook/GuidePlayer.h"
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
    };
    // Into cooking and back out, then the street.
    const Change changes[] = {{"gameToCook", "Cook", "music1.wav"},
                              {"cookToGame", "Game", "music3.wav"},
                              {"gameToStreet", "Street", "music4.wav"}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.id);
        _backend->gameThread.clear();
        const int reading = _counted->preloading();
        events::NavigationEvent ev({.id = c.id, .ani = true});
        _game->dispatchEvent(ev);
        EXPECT_EQ(_counted->preloading(), reading + 1) << "asked for as the cover rises";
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
