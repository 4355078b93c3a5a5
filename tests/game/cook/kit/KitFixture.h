/*
 * Runs the cooking screen on a registry of small test steps and gives tests direct access to the
 * live step objects. SetUp clears the static logs, lists and looks, then installs a registry whose
 * makers record each step by name as the screen creates it. A test sets its lists or looks, calls
 * run(), and then uses step() and bar() on what the screen has built. Gestures go through the
 * harness, or through a player that follows the guides on its own.
 */
#pragma once

#include <functional>
#include <string>

#include "game/cook/GuidePlayer.h"
#include "game/cook/kit/PanRoastStep.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/kit/KitSteps.h"

namespace game::testing::kit {

// The cooking screen whose registry holds the kit's test steps: A_1 bowl, A_2 stove, A_3 pot,
// A_4 fryer, A_5 steamer, A_6 pan, A_7 oven, A_8 cooler, A_9 rolling, A_10 plating,
// A_11 wok.
class KitFixture : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        // These lists and the looks below are static and outlive a test, so leftovers would leak
        // into the next one.
        KitLog::events().clear();
        TestBowl::list().clear();
        TestPot::list().clear();
        lookOf<MixingBowlStep::Look>() = {};
        lookOf<StoveStep::Look>() = {};
        lookOf<PotBoilStep::Look>() = {};
        lookOf<DeepFryStep::Look>() = {};
        lookOf<SteamerStep::Look>() = {};
        lookOf<PanRoastStep::Look>() = {};
        // Steps get the recording paddle instead of a physics world. The hook is static, so
        // TearDown resets it.
        GasRangeStep::physicsMaker() = [](GasRangeStep&) { return std::make_shared<FakePaddle>(); };
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            using M = cook::RecipeRegistry::Maker;
            // Notes a raw pointer under the step's name and passes ownership on. A step made again
            // under the same name replaces the entry, and a pointer is good only while the screen
            // keeps that step alive.
            auto keep = [this](std::shared_ptr<cook::RecipeStep> s) {
                kitSteps[s->stepName()] = s.get();
                return s;
            };
            std::map<int, M> makers;
            auto add = [&](int i,
                           std::function<std::shared_ptr<cook::RecipeStep>(cook::CookObj&)> f) {
                // Copies keep and f, because the makers are moved into the registry and run after
                // this function has returned.
                makers[i] = [keep, f](cook::CookObj& cc, const std::string&) {
                    return keep(f(cc));
                };
            };
            add(1, [](cook::CookObj& cc) { return std::make_shared<TestBowl>(cc); });
            add(2, [](cook::CookObj& cc) { return std::make_shared<TestStove>(cc); });
            add(3, [](cook::CookObj& cc) { return std::make_shared<TestPot>(cc); });
            add(4, [](cook::CookObj& cc) { return std::make_shared<TestFry>(cc); });
            add(5, [](cook::CookObj& cc) { return std::make_shared<TestSteamer>(cc); });
            add(6, [](cook::CookObj& cc) { return std::make_shared<TestPan>(cc); });
            // Oven and cooler share one class, so the form and the name are passed in; the name is
            // the key that step() looks up.
            add(7, [](cook::CookObj& cc) {
                return std::make_shared<TestOven>(cc, OvenTimerStep::Form::Oven, "A_7");
            });
            add(8, [](cook::CookObj& cc) {
                return std::make_shared<TestOven>(cc, OvenTimerStep::Form::Cooler, "A_8");
            });
            add(9, [](cook::CookObj& cc) { return std::make_shared<TestRoll>(cc); });
            add(10, [](cook::CookObj& cc) { return std::make_shared<TestPlate>(cc); });
            add(11, [](cook::CookObj& cc) { return std::make_shared<TestWok>(cc); });
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 12, std::move(makers));
        };
    }
    void TearDown() override {
        GasRangeStep::physicsMaker() = nullptr;
        CookRunFixture::TearDown();
    }
    template <class T>
    T& step(const std::string& name) {
        // The step must already have been created, or at() throws, and T must match its class,
        // since the cast result is dereferenced unchecked.
        return *dynamic_cast<T*>(kitSteps.at(name));
    }
    // Needs a current progress object, so call it once a step is running.
    cook::ProgressObj& bar() { return *cook::ProgressObj::current(); }
    // Starts a one-step dish and waits until its step is drawn.
    void run(const std::string& name) {
        start({name});
        wait(0.5);
    }
    bool ended() const { return _game && cookEnded; }
    void drag(float x1, float y1, float x2, float y2, double s = 0.3) {
        harness().drag(x1, y1, x2, y2, s);
    }
    // Lets the guide-following player act until `done` holds; false when it did not within
    // `seconds` or the player failed.
    bool playUntil(const std::function<bool()>& done, double seconds = 120) {
        std::string result;
        cook::GuidePlayer player(
            [this] { return _game.get(); },
            [this](engine::display::TouchPhase p, float x, float y) {
                // The player's touches enter the app the same way as a finger's, so the steps
                // cannot tell them apart.
                harness().app().touch(p, x, y);
            },
            [&](bool ok, const std::string& why) { result = (ok ? "ok " : "fail ") + why; }, true);
        auto hook = harness().app().addFrameEndHook([&](bool) { player.update(); });
        bool met = false;
        // Counts frames at 60 per second, so the default of 120 s allows 7200. Only a result
        // starting with "fail" stops the loop early; an "ok" lets it go on until done() holds.
        for (int i = 0; i < seconds * 60 && result.rfind("fail", 0) != 0; ++i) {
            // Tested before the frame runs, so a condition that already holds returns without
            // advancing the game.
            if ((met = done())) break;
            frames(1);
        }
        // The hook refers to the local player, so it has to be removed before this function
        // returns.
        harness().app().removeFrameEndHook(hook);
        EXPECT_TRUE(met) << result << " " << ::testing::PrintToString(player.log());
        EXPECT_EQ(result.rfind("fail", 0), std::string::npos) << result;
        return met;
    }
    std::map<std::string, cook::RecipeStep*> kitSteps;
    bool cookEnded = false;
};

}  // namespace game::testing::kit
