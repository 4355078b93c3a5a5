#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/cook/kit/KitStep.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

// The hamburger shop's real steps on the cooking screen: a dish of a menu with a given step
// list, and the player that follows the guides when a test wants the steps done for it.
class BurgerFixture : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        cook::CookObj::sources().registry = nullptr;
        // The skeletal clock, as the game runs it once the title is up (an egg breaks on it).
        _game->addEventListener(engine::core::Event::ENTER_FRAME, [](engine::core::Event&) {
            engine::anim::WorldClock::shared().advanceElapsed();
        });
    }
    void TearDown() override {
        stopPlayer();
        CookRunFixture::TearDown();
    }
    // Starts the dish and waits until its first step is drawn.
    void cookSteps(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 4;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    template <class T>
    T& step(const std::string& name) {
        return *dynamic_cast<T*>(cook().registry()->getRecipe(name));
    }
    cook::RecipeStep* now() { return screen().cookObj() ? cook().nowScene() : nullptr; }
    std::string nowAct() {
        auto* k = dynamic_cast<cook::kit::KitStep*>(now());
        return k ? k->nowAct() : "";
    }
    cook::ProgressObj& bar() { return *cook::ProgressObj::current(); }
    void play() {
        _player = std::make_unique<cook::GuidePlayer>(
            [this] { return _game.get(); },
            [this](engine::display::TouchPhase p, float x, float y) {
                harness().app().touch(p, x, y);
            },
            [this](bool ok, const std::string& why) { playerResult = ok ? "ok" : why; }, false);
        _hook = harness().app().addFrameEndHook([this](bool) {
            if (_player) _player->update();
        });
    }
    void stopPlayer() {
        if (_hook) harness().app().removeFrameEndHook(_hook);
        _hook = 0;
        _player.reset();
    }
    // Runs frames (the player acting, if started) until `done` holds or `seconds` pass.
    bool until(const std::function<bool()>& done, double seconds = 120) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    bool running(const std::string& name) {
        return now() && cook().state() == cook::CookObj::State::Running &&
               now()->stepName() == name;
    }
    std::string playerResult;
    std::vector<std::string> playerLog() const {
        return _player ? _player->log() : std::vector<std::string>{};
    }

  private:
    std::unique_ptr<cook::GuidePlayer> _player;
    uint64_t _hook = 0;
};

}  // namespace game::testing
