#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/RecipeStep.h"
#include "game/cook/kit/KitStep.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

// The dish's real steps, cooked by the guide-following player up to a given step.
class RealStepFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Game& game = makeGame();
        game.topInter().drawGame();
        _clock = harness().app().addFrameEndHook(
            [](bool) { engine::anim::WorldClock::shared().advanceElapsed(); });
    }
    void TearDown() override {
        if (_hook) harness().app().removeFrameEndHook(_hook);
        harness().app().removeFrameEndHook(_clock);
        _player.reset();
        engine::anim::WorldClock::shared().clear();
        ShellFixture::TearDown();
    }
    cook::CookObj* cook() {
        auto* s = dynamic_cast<screens::InCook*>(_game->screen("cook"));
        return s ? s->cookObj() : nullptr;
    }
    std::string nowStep() {
        auto* c = cook();
        if (!c || c->state() != cook::CookObj::State::Running || !c->nowScene()) return "";
        return c->nowScene()->stepName();
    }
    // A fresh player, knowing only what the screen shows.
    void play(bool on) {
        if (_hook) harness().app().removeFrameEndHook(_hook);
        _hook = 0;
        _player.reset();
        if (!on) return;
        _result.clear();
        _player = std::make_unique<cook::GuidePlayer>(
            [this] { return _game.get(); },
            [this](engine::display::TouchPhase p, float x, float y) {
                harness().app().touch(p, x, y);
            },
            [this](bool ok, const std::string& why) { _result = ok ? "ok" : why; }, false);
        _player->setHints(!guidesOnly);
        _hook = harness().app().addFrameEndHook([this](bool) { _player->update(); });
    }
    // The first menu of the step's shop that cooks it, or -1.
    static int menuWith(const std::string& step) {
        auto& shops = manager::ShopMgr::getInstance();
        const int shop = step[0] - 'A';
        for (int m = 0; m < shops.getMenuNumByShop(shop); ++m)
            for (const auto& s : shops.getRecipeByMenu(shop, m))
                if (s == step) return m;
        return -1;
    }
    // Cooks the dish with the player until `step` runs (false: it never came).
    bool cookUpTo(const std::string& step) {
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = step[0] - 'A';
        shops.nowMenuId = menuWith(step);
        if (shops.nowMenuId < 0) return false;
        _game->screen("cook")->initialize();
        play(true);
        for (int f = 0; f < 60 * 600; ++f) {
            if (nowStep() == step) {
                play(false);
                return true;
            }
            if (!_result.empty()) break;
            frames(1);
        }
        play(false);
        return false;
    }
    // Runs frames (the player acting, when one is on) until `met` holds; false when it did not
    // within `seconds`, or the player failed.
    bool runUntil(const std::function<bool()>& met, double seconds) {
        for (int f = 0; f < seconds * 60 && _result.empty(); ++f) {
            if (met()) return true;
            frames(1);
        }
        return met();
    }
    // The running action of a kit step, or null.
    cook::kit::KitAction* running() {
        auto* c = cook();
        auto* step = c ? dynamic_cast<cook::kit::KitStep*>(c->nowScene()) : nullptr;
        return step ? step->action(step->nowAct()) : nullptr;
    }
    // Lets a player act until the step is over (a fresh one unless told to keep the one
    // playing); true when it is.
    bool finishStep(const std::string& step, double seconds = 120, bool fresh = true) {
        if (fresh || !_player) play(true);
        for (int f = 0; f < seconds * 60 && _result.empty(); ++f) {
            if (nowStep() != step) break;
            frames(1);
        }
        const bool over = nowStep() != step;
        if (!over) {
            // Its last gestures say where it stood.
            const auto& log = _player->log();
            std::vector<std::string> last(log.end() - std::min<size_t>(log.size(), 24), log.end());
            _why = ::testing::PrintToString(last);
        }
        play(false);
        return over;
    }
    std::string _result, _why;
    bool guidesOnly = false;  // the players made from now on read only what is drawn

  private:
    std::unique_ptr<cook::GuidePlayer> _player;
    uint64_t _hook = 0, _clock = 0;
};

}  // namespace game::testing
