#pragma once

#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "game/cook/CookObj.h"
#include "game/screens/InCook.h"
#include "game/ui/BgObj.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {

// The root and its managers, with dishes of one short step, so a dish is quick to reach its end.
class OneStepCookFixture : public StreetFixture {
  protected:
    void SetUp() override {
        StreetFixture::SetUp();
        cook::CookObj::sources().steps = [](int, int) { return std::vector<std::string>{"A_1"}; };
    }
    void TearDown() override {
        engine::anim::WorldClock::shared().clear();
        cook::CookObj::sources() = {};
        StreetFixture::TearDown();
    }
    screens::InCook& cooking() { return *dynamic_cast<screens::InCook*>(_game->screen("cook")); }
    ui::BgObj& room() { return *_game->getBgObj(); }
};

}  // namespace game::testing
