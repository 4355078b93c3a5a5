#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/cook/GlShots.h"

namespace game::testing {

// A shop's cooking fixture on the offscreen GL renderer, for pictures to look at; runs only when
// the environment variable `Var` names a folder to write them to.
template <class Base, const char* Var>
class ShotFixture : public Base {
  protected:
    void SetUp() override {
        const char* dir = std::getenv(Var);
        if (!dir || !*dir) GTEST_SKIP() << Var << " is not set";
        _shots = dir;
        Base::SetUp();
        std::string error;
        ASSERT_TRUE(moveToGl(this->_harness, this->_game, _shots, &error)) << error;
    }
    std::filesystem::path _shots;
};

}  // namespace game::testing
