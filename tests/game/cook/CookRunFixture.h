#pragma once

#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/cook/RecipeStep.h"
#include "game/screens/InCook.h"
#include "game/ui/TopInter.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

// A step the test drives: it records what the controller does to it and ends when told.
class ScriptedStep : public cook::RecipeStep {
  public:
    ScriptedStep(cook::CookObj& c, const std::string& name, std::vector<std::string>& log)
        : RecipeStep(c, name), _log(log) {}
    void init() override {
        _log.push_back("init " + stepName());
        ++inits;
        _actArr = {"hold"};  // an action that lasts until the test ends the step
        RecipeStep::init();
    }
    void destroy() override {
        _log.push_back("destroy " + stepName());
        RecipeStep::destroy();
    }
    // Schedules an owned call, as a step's tick or timer would.
    void schedule(double delay, std::function<void()> fn) { later(delay, std::move(fn)); }
    void finish(bool nextScene = false) {
        setEnding(nextScene ? Ending::NextScene : Ending::ClearScene);
        end();
    }
    cook::CookObj& cookObj() { return _cookObj; }
    int inits = 0;

  private:
    std::vector<std::string>& _log;
};

// The cooking screen inside a root, with a registry of scripted steps and a given list.
class CookRunFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        makeGame();
        _game->topInter().drawGame();  // the heart button takes the rewards
        // The skeletal clock runs every frame, as the game's root runs it.
        _clockHook = harness().app().addFrameEndHook(
            [](bool) { engine::anim::WorldClock::shared().advanceElapsed(); });
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            std::map<int, cook::RecipeRegistry::Maker> makers;
            for (int i = 1; i <= 12; ++i) {
                makers[i] = [this](cook::CookObj& cc, const std::string& n) {
                    auto s = std::make_shared<ScriptedStep>(cc, n, log);
                    steps[n] = s.get();
                    return s;
                };
            }
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 12, std::move(makers));
        };
        cook::CookObj::sources().steps = [this](int, int) { return list; };
    }
    void TearDown() override {
        if (_clockHook) harness().app().removeFrameEndHook(_clockHook);
        engine::anim::WorldClock::shared().clear();
        cook::CookObj::sources() = {};
        ShellFixture::TearDown();
    }
    screens::InCook& screen() { return *dynamic_cast<screens::InCook*>(_game->screen("cook")); }
    cook::CookObj& cook() { return *screen().cookObj(); }
    void start(std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 0;
        manager::ShopMgr::getInstance().nowMenuId = 0;
        screen().initialize();
    }
    int dishLines() const {
        int n = 0;
        for (const auto& l : trace) n += l.rfind("dish ", 0) == 0;
        return n;
    }

    std::vector<std::string> list;
    std::vector<std::string> log;
    std::map<std::string, ScriptedStep*> steps;
    uint64_t _clockHook = 0;
};

}  // namespace game::testing
