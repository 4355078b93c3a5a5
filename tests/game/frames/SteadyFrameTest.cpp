// Steady frames of real scenes (the street with its guests, the kinds of cooking step) on the
// null renderer must not allocate: the loop runs sixty times a second on a phone.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/WorldClock.h"
#include "game/cook/CookObj.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/kit/KitStep.h"
#include "game/screens/InCook.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {

class SteadyFrameTest : public StreetFixture {
  protected:
    void TearDown() override {
        engine::anim::WorldClock::shared().clear();
        cook::CookObj::sources() = {};
        StreetFixture::TearDown();
    }
    // The allocations of each of `n` frames, as the app runs them.
    std::vector<long> countFrames(int n) {
        std::vector<long> perFrame;
        for (int i = 0; i < n; ++i) {
            bench::countAllocations(true);
            harness().app().step();
            bench::countAllocations(false);
            perFrame.push_back(bench::allocationsCounted());
        }
        return perFrame;
    }
    // The skeletal clock, as the game's root runs it every frame.
    void runClock() {
        _clock = harness().app().addFrameEndHook(
            [](bool) { engine::anim::WorldClock::shared().advanceElapsed(); });
    }
    // One cooking step of shop 0 alone, shown until its first action waits for the player.
    void cookStep(const std::string& name) {
        Game& game = makeGame();
        game.topInter().drawGame();
        runClock();
        cook::CookObj::sources().steps = [name](int, int) {
            return std::vector<std::string>{name};
        };
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = 0;
        shops.nowMenuId = 0;
        game.screen("cook")->initialize();
        wait(4);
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
        auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
        auto nowAct = [screen] {
            auto* obj = screen ? screen->cookObj() : nullptr;
            auto* step = obj ? dynamic_cast<cook::kit::KitStep*>(obj->nowScene()) : nullptr;
            return step ? step->nowAct() : std::string();
        };
        for (int f = 0; f < 60 * 60 && nowAct() != act; ++f) app.step();
        app.removeFrameEndHook(hook);
        return nowAct() == act;
    }
    uint64_t _clock = 0;
};

std::string show(const std::vector<long>& v) {
    std::string s;
    for (long n : v) s += std::to_string(n) + " ";
    return s;
}

int framesThatAllocate(const std::vector<long>& v) {
    int n = 0;
    for (long a : v) n += a > 0;
    return n;
}

// The guests walk, turn and wave on the skeletal clock; only a guest setting out (its path is
// searched) may allocate: the street's own calls come round without allocating.
TEST_F(SteadyFrameTest, TheStreetWithItsGuestsWalking) {
    openStreet();
    runClock();
    closePopups();
    wait(5);
    auto v = countFrames(240);
    EXPECT_LE(framesThatAllocate(v), 24) << show(v);
}

// Each kind of step waiting for the player: the guide hand moving, the physics pan stepping,
// the bar and the props on their loops. (The heroine's animation still splits a frame label's
// text when one passes: one frame in the window.)
TEST_F(SteadyFrameTest, EveryKindOfCookingStepWhileItWaitsForThePlayer) {
    const struct {
        const char* step;
        const char* kind;
    } steps[] = {{"A_1", "cutting board"},
                 {"A_2", "mixing bowl"},
                 {"A_5", "physics pan"},
                 {"A_11", "plating"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.kind);
        cookStep(s.step);
        auto v = countFrames(120);
        EXPECT_LE(framesThatAllocate(v), 1) << show(v);
        harness().app().removeFrameEndHook(_clock);
        _game->removeFromParent(true);
        _game.reset();
        engine::anim::WorldClock::shared().clear();
        engine::core::Juggler::main().purge();
    }
}

// Three cutlets in the physics pan, pushed round by the turner while they roast: the bodies
// touch each other and the pan's wall every frame. Only the turner's touch listener, put back
// every few frames, still allocates (its captures are too large for std::function's own
// buffer).
TEST_F(SteadyFrameTest, TheCutletPanWithItsBodiesRoasting) {
    Game& game = makeGame();
    game.topInter().drawGame();
    runClock();
    cook::CookObj::sources().steps = [](int, int) { return std::vector<std::string>{"H_6"}; };
    auto& shops = manager::ShopMgr::getInstance();
    shops.nowShopId = 7;
    shops.nowMenuId = 0;
    game.screen("cook")->initialize();
    wait(4);
    ASSERT_TRUE(cookTo("roastMat"));
    auto v = countFrames(240);
    // About one allocation in ten frames (it was one in two to four).
    EXPECT_LE(std::accumulate(v.begin(), v.end(), 0L), 240 / 6) << show(v);
}

}  // namespace game::testing
