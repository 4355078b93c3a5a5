#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/anim/WorldClock.h"
#include "engine/app/App.h"
#include "engine/app/Harness.h"
#include "engine/display/Quad.h"
#include "game/Assets.h"
#include "game/cook/Particles.h"
#include "game/manager/AniMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {

namespace fs = std::filesystem;
using engine::display::Quad;

// The chrome, props and effects drawn by the offscreen software GL renderer, written to
// <build>/shots/cook/ to be looked at. Skipped where no GL context can be made.
class CookShotFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(PELIO_ASSET_DIR).parent_path() / "shots" / "cook";
        fs::create_directories(dir);
        engine::app::Options o = engine::app::App::headlessOptions();
        o.screenshots.push_back({100000, (dir / "unused.png").string()});
        std::string error;
        auto app = engine::app::App::create(o, &error);
        if (!app || !app->glRenderer()) GTEST_SKIP() << "no offscreen GL: " << error;
        h = std::make_unique<engine::app::Harness>(std::move(app));
        manager::SoundMgr::resetInstance();
        manager::AniMgr::resetInstance();
        Assets::reset();
        Assets::setRenderer(&h->app().renderer());
        engine::anim::WorldClock::shared().clear();
        root = h->stage().addChild(std::make_shared<engine::display::Sprite>());
        root->addEventListener(engine::core::Event::ENTER_FRAME, [](engine::core::Event&) {
            engine::anim::WorldClock::shared().advanceElapsed();
        });
        // A kitchen to draw on: wall and table.
        root->addChild(std::make_shared<Quad>(480, 800, 0xF6E3C6));
        auto table = root->addChild(std::make_shared<Quad>(480, 540, 0xC98B55));
        table->setY(260);
    }
    void TearDown() override {
        Particles::forceHardware(std::nullopt);
        if (!h) return;
        root->removeFromParent(true);
        engine::anim::WorldClock::shared().clear();
        Assets::setRenderer(nullptr);
        Assets::reset();
        manager::AniMgr::resetInstance();
        manager::LangSetting::set(manager::Lang::EN);
        h.reset();
    }
    void shoot(const std::string& name) {
        h->frames(1);
        auto path = (dir / (name + ".png")).string();
        ASSERT_TRUE(h->app().writeScreenshot(path)) << path;
        pixels = h->app().capture();
    }
    // RGB of a stage pixel of the last shot.
    std::array<int, 3> at(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Pixels of the last shot inside [x0, x1) x [y0, y1) that are not the bare kitchen's wall
    // (above y 260) or table colour.
    int drawnIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = at(x, y);
                const std::array<int, 3> bare = y < 260 ? std::array<int, 3>{0xF6, 0xE3, 0xC6}
                                                        : std::array<int, 3>{0xC9, 0x8B, 0x55};
                if (std::abs(c[0] - bare[0]) + std::abs(c[1] - bare[1]) + std::abs(c[2] - bare[2]) >
                    12)
                    ++n;
            }
        return n;
    }
    // The last shot's pixels inside a box, to compare two shots.
    std::vector<uint8_t> crop(int x0, int y0, int x1, int y1) const {
        std::vector<uint8_t> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c : at(x, y)) out.push_back(static_cast<uint8_t>(c));
        return out;
    }

    fs::path dir;
    std::unique_ptr<engine::app::Harness> h;
    std::shared_ptr<engine::display::Sprite> root;
    FakeHost host;
    std::vector<uint8_t> pixels;
};

}  // namespace game::cook::testing
