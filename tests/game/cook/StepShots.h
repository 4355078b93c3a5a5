#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/manager/ShopMgr.h"
#include "tests/game/cook/GlShots.h"

namespace game::testing {

// Pictures of a shop's step scenes on the offscreen GL renderer, for looking at; a test of it
// runs only when the environment variable `Env::name` names a folder to write them to. The
// fixture gives cooking (cookSteps-like start, play, until, running, nowAct, stopPlayer).
template <class Fixture, class Env>
class StepShots : public Fixture {
  protected:
    void SetUp() override {
        const char* dir = std::getenv(Env::name);
        if (!dir || !*dir) GTEST_SKIP() << Env::name << " is not set";
        _shots = dir;
        Fixture::SetUp();
        std::string error;
        ASSERT_TRUE(moveToGl(this->_harness, this->_game, _shots, &error)) << error;
    }
    // One moment: `step` cooked by the player until it runs `act`, then `after` seconds on;
    // `start` starts the dish.
    struct Shot {
        int menu;
        const char* step;
        const char* act;
        double after;
        const char* file;
    };
    template <class Start>
    void shoot(const Shot& s, Start start) {
        start(s);
        this->play();
        ASSERT_TRUE(this->until([&] { return this->running(s.step) && this->nowAct() == s.act; }))
            << s.file;
        this->wait(s.after);
        this->harness().shot((_shots / s.file).string());
        this->stopPlayer();
        this->frames(1);
        this->cook().disposeTemporarily();
        this->frames(1);
    }
    // Every shot of `shots` in shop `shop`, each dish listing the shot's step and then `rest`
    // (a step that is the list's last stands alone).
    template <class Shots>
    void shootAll(int shop, const Shots& shots, const std::vector<std::string>& rest) {
        for (const auto& s : shots)
            shoot(s, [&](const Shot& at) {
                this->list = {at.step};
                for (const auto& r : rest)
                    if (r != at.step) this->list.push_back(r);
                manager::ShopMgr::getInstance().nowShopId = shop;
                manager::ShopMgr::getInstance().nowMenuId = at.menu;
                this->screen().initialize();
                this->wait(0.5);
            });
    }
    std::filesystem::path _shots;
};

}  // namespace game::testing
