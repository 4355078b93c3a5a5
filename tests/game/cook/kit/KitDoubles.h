#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/ChoiceMenu.h"
#include "game/cook/kit/KitTool.h"
#include "game/cook/kit/PaddleWorld.h"
#include "game/cook/kit/PaintSurface.h"

// Stand-ins of the kitchen tools for the kit's tests: each behaves as its real tool does from
// the action's side (bar, guide, reports), with the least gesture logic.
namespace game::testing::kit {

using engine::display::Touch;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

// Tool base: a picture, a touch handler owned by the tool, a record of reports.
class FakeTool : public cook::kit::KitTool {
  public:
    FakeTool(cook::CookObj& c, cook::Act a, const std::string& frame) : cook(c), report(a) {
        pic = addChild(
            std::make_shared<engine::display::Image>(Assets::getAtlasToolS()->getFrame(frame)));
        pic->alignPivotCenter();
        setVisible(false);
        addEventListener(
            TouchEvent::TOUCH,
            [this](engine::core::Event& e) {
                if (const auto* t = static_cast<TouchEvent&>(e).getTouch(this); t && armed)
                    onTouch(*t);
            },
            this);
    }
    void start(int v) override {
        variant = v;
        ++starts;
        setVisible(true);
        armed = true;
    }
    void destroy() override {
        armed = false;
        ++destroys;
        setVisible(false);
    }
    virtual void onTouch(const Touch& t) = 0;
    // After the last report, as the real tools fade out.
    void putAway() {
        armed = false;
        setVisible(false);
    }
    cook::ProgressObj* bar() { return cook::ProgressObj::current().get(); }
    int gx() const { return static_cast<int>(x()); }
    int gy() const { return static_cast<int>(y()); }

    cook::CookObj& cook;
    cook::Act report;
    std::shared_ptr<engine::display::Image> pic;
    bool armed = false;
    int variant = -1, starts = 0, destroys = 0;
};

// A pourer: an upward drag of 54 px tilts it, then one unit a move while the finger stays.
class FakePourer : public FakeTool {
  public:
    FakePourer(cook::CookObj& c, cook::Act a, int units = 20)
        : FakeTool(c, a, "whisk0000"), total(units) {}
    void start(int v) override {
        FakeTool::start(v);
        if (bar()) bar()->initBar(total);
        cook.showDirGuide(gx(), gy(), 180);
    }
    void onTouch(const Touch& t) override {
        if (t.phase() == TouchPhase::Began) {
            lift = 0;
            cook.hideDirGuide();
        } else if (t.phase() == TouchPhase::Moved) {
            lift -= t.getMovement(nullptr).y;
            if (lift < 54 || n >= total) return;
            ++n;
            if (bar()) bar()->incBar();
            report(0, static_cast<double>(n) / total);
            if (n == total) {
                putAway();
                report(1);
            }
        } else if (n < total) {
            cook.showDirGuide(gx(), gy(), 180);
        }
    }
    int total, n = 0;
    float lift = 0;
};

// A shaker: a downward move of more than 5 px followed by one that is not downward is a shake.
class FakeShaker : public FakeTool {
  public:
    FakeShaker(cook::CookObj& c, cook::Act a) : FakeTool(c, a, "paddle0000") {}
    void start(int v) override {
        FakeTool::start(v);
        if (bar()) bar()->initBar(6);
        cook.showShakeGuide(gx(), gy(), 90);
    }
    void onTouch(const Touch& t) override {
        if (t.phase() != TouchPhase::Moved) return;
        float dy = t.getMovement(nullptr).y;
        if (dy > 5) {
            down = true;
            return;
        }
        if (!down) return;
        down = false;
        ++shakes;
        if (bar()) bar()->incBar();
        report(0, shakes / 6.0);
        if (shakes == 6) {
            putAway();
            cook.hideShakeGuide();
            report(1);
        }
    }
    bool down = false;
    int shakes = 0;
};

// An egg: two knocks down-left, then a pull to the right breaks it; one report, no value.
class FakeEgg : public FakeTool {
  public:
    FakeEgg(cook::CookObj& c, cook::Act a) : FakeTool(c, a, "paddle0000") {}
    void start(int v) override {
        FakeTool::start(v);
        home = {x(), y()};
        knocks = 0;
        cook.showDirGuide(370, 410, 45);
    }
    void onTouch(const Touch& t) override {
        if (t.phase() != TouchPhase::Moved) return;
        auto m = t.getMovement(nullptr);
        if (knocks < 2 && m.x < -5 && m.y > 5) {
            if (++knocks == 2) {
                static const engine::Point HOLD[] = {{-190, 50}, {-260, 25}, {-185, -10}};
                auto h = HOLD[variant >= 0 && variant < 3 ? variant : 0];
                setPosition(home.x + h.x, home.y + h.y);
                cook.showDirGuide(gx() + 60, gy(), -90);
            }
        } else if (knocks == 2 && m.x > 5) {
            putAway();
            cook.hideDirGuide();
            report();
        }
    }
    engine::Point home;
    int knocks = 0;
};

// A prop like the butter: one downward move, then (0) and (1).
class FakeProp : public FakeTool {
  public:
    FakeProp(cook::CookObj& c, cook::Act a) : FakeTool(c, a, "paddle0000") {}
    void start(int v) override {
        FakeTool::start(v);
        cook.showDirGuide(gx(), gy(), 0);
    }
    void onTouch(const Touch& t) override {
        if (t.phase() != TouchPhase::Moved || t.getMovement(nullptr).y <= 5) return;
        putAway();
        cook.hideDirGuide();
        report(0);
        report(1);
    }
};

// Choice cards as buttons.
class FakeMenu : public cook::kit::ChoiceMenu {
  public:
    explicit FakeMenu(int n = 3) {
        for (int i = 0; i < n; ++i) {
            auto b = addChild(std::make_shared<engine::display::Button>(
                Assets::getAtlasCookUI()->getFrame("standInBtn0000")));
            b->alignPivotCenter();
            b->setPosition(120.f + 120.f * static_cast<float>(i), 480);
            b->setEnabled(false);
            cards.push_back(b);
        }
    }
    void open(std::function<void(int)> p) override {
        pick = std::move(p);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->setEnabled(true);
            cards[i]->addEventListener(
                engine::core::Event::TRIGGERED,
                [this, i](engine::core::Event&) {
                    if (pick) pick(static_cast<int>(i));
                },
                this);
        }
    }
    void hideMenu(bool fade) override {
        hidden = true;
        faded = fade;
        for (auto& c : cards) c->setEnabled(false);
    }
    void destroy() override {
        ++destroys;
        pick = nullptr;
    }
    std::vector<std::shared_ptr<engine::display::Button>> cards;
    std::function<void(int)> pick;
    bool hidden = false, faded = false;
    int destroys = 0;
};

// The physics pan: records the paddle's phases.
class FakePaddle : public cook::kit::PaddleWorld {
  public:
    void act(int phase, int x, int y) override {
        (void)x;
        (void)y;
        phases.push_back(phase);
    }
    std::vector<int> phases;
};

// A painting surface over a w x h picture at its place: an 8 x 8 grid; the brush paints the
// cell under the point.
class FakeSurface : public cook::kit::PaintSurface {
  public:
    FakeSurface(cook::Act a, float w, float h) : report(a), width(w), height(h) {}
    void initDraw(int spare) override {
        cells.assign(64, false);
        if (auto b = cook::ProgressObj::current()) b->init(64 - spare);
    }
    void draw(engine::Point p, const engine::display::DisplayObject&) override {
        auto l = globalToLocal(p);
        int cx = static_cast<int>((l.x + width / 2) / (width / 8));
        int cy = static_cast<int>((l.y + height / 2) / (height / 8));
        if (cx < 0 || cy < 0 || cx > 7 || cy > 7 || cells[cy * 8 + cx]) return;
        cells[cy * 8 + cx] = true;
        auto b = cook::ProgressObj::current();
        if (b && b->incBar()) report();
    }
    void destroy() override { ++destroys; }
    cook::Act report;
    float width, height;
    std::vector<bool> cells;
    int destroys = 0;
};

}  // namespace game::testing::kit
