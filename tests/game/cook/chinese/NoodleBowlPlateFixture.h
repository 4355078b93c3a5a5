#pragma once

#include <string>
#include <vector>

#include "game/cook/CookObj.h"
#include "game/manager/AdMgr.h"
#include "tests/game/cook/burger/BurgerFixture.h"
#include "tests/game/shell/FakeVideo.h"

namespace game::testing {

// The Chinese restaurant's real steps on the cooking screen: a dish of a menu with a given
// step list, the guide-following player when a test wants the steps done for it, and a
// rewarded-video network the test makes ready.
class NoodleBowlPlateFixture : public BurgerFixture {
  protected:
    static constexpr int SHOP = 10;
    void SetUp() override {
        BurgerFixture::SetUp();
        manager::AdMgr::setNetworks(nullptr, &video);
    }
    void TearDown() override {
        manager::AdMgr::setNetworks(nullptr, nullptr);
        BurgerFixture::TearDown();
    }
    void cookChinese(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = SHOP;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    // Runs frames until the step's action is `act`.
    bool untilAct(const std::string& act, double seconds = 5) {
        return until([&] { return nowAct() == act; }, seconds);
    }
    // A drag of the finger, one move a frame, and its release.
    void drag(float x1, float y1, float x2, float y2, double s = 0.3) {
        harness().drag(x1, y1, x2, y2, s);
    }
    FakeVideo video;
};

}  // namespace game::testing
