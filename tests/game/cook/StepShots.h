#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    std::filesystem::path _shots;
};

}  // namespace game::testing
