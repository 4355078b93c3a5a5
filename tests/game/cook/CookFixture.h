#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "engine/app/Harness.h"
#include "engine/display/Sprite.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/Assets.h"
#include "game/cook/Act.h"
#include "game/cook/CookHost.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/material/TiltPourer.h"
#include "game/manager/AniMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::testing {

// The controller as the chrome and tools see it: records every call as text.
class FakeHost : public CookHost {
  public:
    void playSound(const std::string& soundClass, int loops = 1) override {
        calls.push_back("playSound " + soundClass + " " + std::to_string(loops));
    }
    void stopSound(bool all = false) override {
        calls.push_back(all ? "stopSound all" : "stopSound");
    }
    int shopId() const override { return 0; }
    int mMat() const override { return 0; }
    void showClear(int kind) override { calls.push_back("showClear " + std::to_string(kind)); }
    void showDirGuide(int x, int y, double deg = 0) override {
        calls.push_back("showDirGuide " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(static_cast<int>(deg)));
    }
    void hideDirGuide() override { calls.push_back("hideDirGuide"); }

    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            if (c == call) ++n;
        return n;
    }
    std::vector<std::string> calls;
};

// A renderer that says it is a software rasteriser: no particles.
class SoftwareRenderer : public engine::render::NullRenderer {
  public:
    std::string driverText() const override { return "llvmpipe (software)"; }
};

// A headless run on the null renderer with the game's per-frame animation clock, a root on
// the stage, a recording controller and the run's progress bar; missing frames fail.
class CookFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        manager::SoundMgr::resetInstance();
        manager::AniMgr::resetInstance();
        manager::LangSetting::set(manager::Lang::EN);
        Assets::reset();
        Assets::setRenderer(&h.app().renderer());
        engine::anim::WorldClock::shared().clear();
        engine::render::TextureAtlas::clearMissingFrames();
        root = h.stage().addChild(std::make_shared<engine::display::Sprite>());
        root->addEventListener(engine::core::Event::ENTER_FRAME, [](engine::core::Event&) {
            engine::anim::WorldClock::shared().advanceElapsed();
        });
        bar = ProgressObj::create(&host);
        root->addChild(bar);
        bar->init();
    }
    void TearDown() override {
        EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty())
            << "missing frame " << engine::render::TextureAtlas::missingFrames().front();
        root->removeFromParent(true);
        engine::anim::WorldClock::shared().clear();
        Assets::setRenderer(nullptr);
        Assets::reset();
        manager::AniMgr::resetInstance();
    }

    // Reports to a step: "(code, value)" lines, owned by `step`.
    Act recorder() {
        return Act(
            [this](int code, double value) {
                reports.push_back(report(code, value));
                reportFrames.push_back(h.frame());
            },
            step.token());
    }
    static std::string report(int code, double value) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "(%d, %.2f)", code, value);
        return buf;
    }
    // A press at (x, y), then one move per delta (each a frame of its own).
    void press(float x, float y) {
        _fx = x;
        _fy = y;
        h.down(x, y);
    }
    void moveBy(float dx, float dy) {
        _fx += dx;
        _fy += dy;
        h.move(_fx, _fy);
    }
    void release() { h.up(_fx, _fy); }

    // Sound effects asked for, in order.
    std::vector<std::string> sounds() const { return manager::SoundMgr::getInstance().log(); }
    int soundCount(const std::string& cls) const {
        int n = 0;
        for (const auto& s : sounds())
            if (s == "sound " + cls) ++n;
        return n;
    }

    float _fx = 0, _fy = 0;
    engine::app::Harness h;
    FakeHost host;
    std::shared_ptr<engine::display::Sprite> root;
    std::shared_ptr<ProgressObj> bar;
    engine::core::Owner step;  // the step that owns the reports
    std::vector<std::string> reports;
    std::vector<int64_t> reportFrames;  // the frame of each report
};

// A tilt pourer placed at (x, y): tipping it through its whole range and the reports it sends.
class PourerFixture : public CookFixture {
  protected:
    // Presses the body and tips it through its whole range in one move.
    void tipFully(TiltPourer& tool, float x, float y, float scale = 1) {
        press(x, y);
        moveBy(0, -(tool.range() + 1) * scale);
        ASSERT_TRUE(tool.pourFlag());
    }
    // The (0, n/100) reports from `from` to `to`.
    static std::vector<std::string> progress(int from, int to) {
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n) out.push_back(report(0, n / 100.0));
        return out;
    }
};

}  // namespace game::cook::testing
