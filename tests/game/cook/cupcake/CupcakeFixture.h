#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

// The cupcake and cake shops' own registries run by the real controller.
class CupcakeFixture : public CookRunFixture {
  protected:
    static constexpr double PI = 3.14159265358979323846;
    void SetUp() override {
        CookRunFixture::SetUp();
        manager::SoundMgr::getInstance().clearLog();
    }
    // A dish of the given steps of `shop`, menu `menu`; the first step has just been started.
    void runReal(int shop, std::vector<std::string> names, int menu = 0) {
        cook::CookObj::sources().registry = nullptr;
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = shop;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(cook::CookObj::CHANGE_TIME);
    }
    template <class T>
    T& now() {
        auto* s = dynamic_cast<T*>(cook().nowScene());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    cook::ProgressObj& bar() { return *cook::ProgressObj::current(); }
    void drag(float x1, float y1, float x2, float y2, double s = 0.3) {
        harness().drag(x1, y1, x2, y2, s);
    }
    // Circles the finger `moves` times (16 moves a turn of radius 40) with the tool's point
    // carried from `from` to `centre` first; the finger stays down.
    void circle(engine::Point grab, engine::Point from, engine::Point centre, int moves) {
        engine::Point f{grab.x + centre.x - from.x + 40, grab.y + centre.y - from.y};
        harness().down(grab.x, grab.y);
        harness().move(f.x, f.y);
        for (int i = 1; i <= moves; ++i) {
            double a = 2 * PI * i / 16;
            harness().move(f.x - 40 + 40 * static_cast<float>(std::cos(a)),
                           f.y + 40 * static_cast<float>(std::sin(a)));
        }
    }
    // The oven's door shut, 15:00 set with the plus key held, the start button pressed.
    void shutAndSet() {
        drag(240, 530, 240, 450, 0.2);
        wait(0.6);
        harness().down(430, 350);
        wait(2.0);
        harness().up(430, 350);
        harness().tap(350, 420);
    }
    int sounds(const std::string& name) const {
        int n = 0;
        for (const auto& l : manager::SoundMgr::getInstance().log())
            n += l.find(name) != std::string::npos;
        return n;
    }
};

}  // namespace game::testing
