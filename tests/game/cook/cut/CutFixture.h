#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cook/CookHost.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/cut/CutFactory.h"
#include "game/cook/cut/CutIngredient.h"
#include "game/cook/cut/CutTemplete.h"
#include "game/objects/cook/PhisicsCut.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

// A controller that only counts.
class QuietHost : public cook::CookHost {
  public:
    void playSound(const std::string&, int) override {}
    void stopSound(bool) override {}
    int shopId() const override { return 0; }
    int mMat() const override { return 0; }
    void showClear(int) override {}
    void showDirGuide(int, int, double) override {}
    void hideDirGuide() override {}
};

// A cutting stage on the test stage, built as a step builds it, with the progress bar.
class CutFixture : public ShellFixture {
  protected:
    using C = cook::cut::CutTemplete;
    void SetUp() override {
        ShellFixture::SetUp();
        bar = cook::ProgressObj::create(&host);
        harness().stage().addChild(bar);
    }
    void TearDown() override {
        if (board) {
            board->destroyAll();
            board->removeFromParent(true);
        }
        board.reset();
        if (bar) bar->removeFromParent(true);
        bar.reset();
        ShellFixture::TearDown();
    }
    // The stage with these foods (each with its catalogue textures).
    void build(const std::vector<int>& types) {
        using F = cook::cut::CutFactory;
        board = std::make_shared<C>();
        harness().stage().addChild(board);
        board->addTool(C::TOOL_BOARD, F::resolve({"cuttingBoard0000"}));
        for (int t : types) board->addObj(t, F::resolve(F::info(t).textures));
        board->addTool(C::CUT_ANI, F::resolve({"cutAni"}));
        board->addTool(C::CUT_GUIDE,
                       F::resolve({"dirArrow0000", "shakeArrow0000", "line0000", "lineB0000"}));
        board->setNextActHook([this] { ++nextActs; });
    }
    cook::cut::CutIngredient& food(int type) {
        return *dynamic_cast<cook::cut::CutIngredient*>(board->ingredient(type));
    }
    // Shows a food and waits for its guides (0.3 s) and the drop-in.
    cook::cut::CutIngredient& showAndWait(int type, double wait_ = 0.35) {
        board->showFood(type);
        wait(wait_);
        return food(type);
    }
    // A stroke of `steps` moves from one point to another, each its own touch event.
    void stroke(engine::Point a, engine::Point b, int steps = 12, bool lift = true) {
        harness().down(a.x, a.y);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            harness().move(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
        }
        if (lift) harness().up(b.x, b.y);
    }
    // A downward cut on the middle of the shared line: one move of 12, in the frame after
    // the touch-down.
    void cutDown() {
        stroke({C::line->x(), C::line->y() - 6}, {C::line->x(), C::line->y() + 6}, 1);
    }
    static engine::Point at(const engine::display::DisplayObject& o) {
        return o.parent() ? o.parent()->localToGlobal({o.x(), o.y()}) : engine::Point{o.x(), o.y()};
    }
    // The names of the piece pictures on the board, oldest first.
    std::vector<std::string> pieces() const {
        std::vector<std::string> out;
        auto* layer = C::phisics;
        for (int i = 0; layer && i < layer->numChildren(); ++i)
            if (auto* img = dynamic_cast<engine::display::Image*>(layer->getChildAt(i)))
                out.push_back(img->frame().name);
        return out;
    }

    QuietHost host;
    std::shared_ptr<cook::ProgressObj> bar;
    std::shared_ptr<C> board;
    int nextActs = 0;
};

}  // namespace game::testing
