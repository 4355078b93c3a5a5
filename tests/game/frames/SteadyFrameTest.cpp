// Steady frames of real scenes (the street with its guests, the kinds of cooking step) on the
// null renderer must not allocate: the loop runs sixty times a second on a phone.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/WorldClock.h"
#include "engine/media/SoundSystem.h"
#include "game/cook/CookObj.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/kit/KitStep.h"
#include "game/screens/InCook.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {

class SteadyFrameTest : public StreetFixture {
  protected:
    // As the game runs: without the tests' record of the sounds asked for.
    void SetUp() override {
        StreetFixture::SetUp();
        manager::SoundMgr::keepLog(false);
    }
    void TearDown() override {
        manager::SoundMgr::keepLog(true);
        engine::anim::WorldClock::shared().clear();
        cook::CookObj::sources() = {};
        StreetFixture::TearDown();
    }
    // The allocations of each of `n` frames, as the app runs them; `each` after every frame.
    std::vector<long> countFrames(int n, const std::function<void()>& each = {}) {
        std::vector<long> perFrame;
        perFrame.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            bench::countAllocations(true);
            harness().app().step();
            bench::countAllocations(false);
            perFrame.push_back(bench::allocationsCounted());
            if (each) each();
        }
        return perFrame;
    }
    // The skeletal clock, as the game's root runs it every frame, and the sounds' clock, as the
    // game's loop runs it (sounds end and their channels are reused).
    void runClock() {
        _clock = harness().app().addFrameEndHook([this](bool) {
            engine::anim::WorldClock::shared().advanceElapsed();
            _sound->update();
        });
    }
    // One cooking step of a shop alone, shown until its first action waits for the player.
    void cookStep(const std::string& name, int shop) {
        Game& game = makeGame();
        game.topInter().drawGame();
        runClock();
        cook::CookObj::sources().steps = [name](int, int) {
            return std::vector<std::string>{name};
        };
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = shop;
        shops.nowMenuId = 0;
        game.screen("cook")->initialize();
        wait(4);
    }
    std::string nowAct() {
        auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
        auto* obj = screen ? screen->cookObj() : nullptr;
        auto* step = obj ? dynamic_cast<cook::kit::KitStep*>(obj->nowScene()) : nullptr;
        return step ? step->nowAct() : std::string();
    }
    // Lets the guide-following player cook the running step until it arms `act`.
    bool cookTo(const std::string& act) {
        Game* root = _game.get();
        auto& app = harness().app();
        cook::GuidePlayer player(
            [root] { return root; },
            [&app](engine::display::TouchPhase p, float x, float y) { app.touch(p, x, y); },
            [](bool, const std::string&) {}, false);
        auto hook = app.addFrameEndHook([&player](bool) { player.update(); });
        for (int f = 0; f < 60 * 60 && nowAct() != act; ++f) app.step();
        app.removeFrameEndHook(hook);
        return nowAct() == act;
    }
    uint64_t _clock = 0;
};

std::string show(const std::vector<long>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] > 0) s += "frame " + std::to_string(i) + ": " + std::to_string(v[i]) + "; ";
    return s;
}

long total(const std::vector<long>& v) {
    return std::accumulate(v.begin(), v.end(), 0L);
}

// The guests walk, turn and wave on the skeletal clock, set out on new routes (each searched)
// and arrive; the street's own calls come round. After a warm-up that has every guest search
// and walk, nothing allocates.
TEST_F(SteadyFrameTest, TheStreetWithItsGuestsWalking) {
    auto& s = openStreet();
    runClock();
    closePopups();
    frames(60 * 60);
    int setOut = 0, arrived = 0;
    std::vector<int> was(12);
    for (int i = 0; i < 12; ++i) was[static_cast<size_t>(i)] = s.guest(i).state();
    auto v = countFrames(60 * 30, [&] {
        for (int i = 0; i < 12; ++i) {
            const int now = s.guest(i).state();
            int& before = was[static_cast<size_t>(i)];
            setOut += before == objects::ani::GuestAni::LOOK && now == objects::ani::GuestAni::WALK;
            arrived +=
                before == objects::ani::GuestAni::WALK && now == objects::ani::GuestAni::LOOK;
            before = now;
        }
    });
    EXPECT_EQ(total(v), 0) << show(v);
    // The window saw routes searched and walked to their end.
    EXPECT_GE(setOut, 6);
    EXPECT_GE(arrived, 6);
}

// Each kind of step waiting for the player (the guide hand moving, the physics pan stepping,
// the bar and the props on their loops), and the physics pans with their bodies roasting as
// the player pushes them (the cutlets touch each other and the pan's wall every frame, the
// turner's touches are listened to again as they settle). Several of every periodic call
// fall in the window. The physics pans are counted from the frame after their roast starts,
// so the turner sliding in and becoming touchable 0.3 s later falls in the window too, up to
// just before the automatic ticks reach the total at 10 s.
TEST_F(SteadyFrameTest, EveryKindOfCookingStep) {
    const struct {
        const char* step;
        int shop;
        const char* until;  // cooked by the player to this action first
        const char* kind;
    } steps[] = {{"A_1", 0, nullptr, "cutting board"},
                 {"A_2", 0, nullptr, "mixing bowl"},
                 {"A_5", 0, nullptr, "physics pan"},
                 {"A_11", 0, nullptr, "plating"},
                 {"H_6", 7, "roastMat", "cutlet pan, three bodies"},
                 {"K_7", 10, "roastMat", "wok, twenty bodies"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.kind);
        cookStep(s.step, s.shop);
        if (s.until)
            ASSERT_TRUE(cookTo(s.until));
        else
            frames(300);
        const std::string act = nowAct();
        auto v = countFrames(s.until ? 9 * 60 : 600);
        EXPECT_EQ(total(v), 0) << show(v);
        // Still the same action: the window measured what it meant to.
        EXPECT_EQ(nowAct(), act);
        harness().app().removeFrameEndHook(_clock);
        _game->removeFromParent(true);
        _game.reset();
        engine::anim::WorldClock::shared().clear();
        engine::core::Juggler::main().purge();
    }
}

}  // namespace game::testing
