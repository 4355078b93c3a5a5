#include <memory>

#include "game/cook/material/GraterObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 150, Y = 250;
// The block's centre on the stage once the block is on (at 25, 135 of the grater).
constexpr float BX = X + 25, BY = Y + 135;

class GraterObjTest : public CookFixture {
  protected:
    std::shared_ptr<GraterObj> start(const char* kind = GraterObj::CHEESE) {
        auto g = std::make_shared<GraterObj>(&host, recorder(), kind);
        root->addChild(g);
        g->setPosition(X, Y);
        g->init();
        g->init2();
        h.frames(1);
        return g;
    }
};

TEST_F(GraterObjTest, EachVerticalMoveIsARubReportedBeforeItCounts) {
    auto g = start();
    EXPECT_TRUE(g->guide()->visible());
    press(BX, BY);
    EXPECT_FALSE(g->guide()->visible());
    struct Move {
        float dx, dy;
        int rubs;
        float blockY;
    };
    const Move moves[] = {
        {0, 10, 1, 145},    // down
        {30, 0, 1, 145},    // sideways: nothing
        {4, -5, 2, 140},    // a diagonal counts once
        {0, 80, 3, 200},    // stops at the bottom
        {0, 10, 4, 200},    // still a rub at the end of its travel
        {0, -150, 5, 100},  // and at the top
    };
    for (const auto& m : moves) {
        moveBy(m.dx, m.dy);
        EXPECT_EQ(g->count(), m.rubs);
        EXPECT_NEAR(g->block()->y(), m.blockY, 1e-3);
    }
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0], report(2, 0));
    EXPECT_EQ(reports[4], report(2, 4 / 200.0));
    EXPECT_EQ(bar->count(), 5);
    EXPECT_EQ(host.count("playSound SOUND_PEEL_MAT 1"), 5);
}

TEST_F(GraterObjTest, TheTwoHundredthRubEndsIt) {
    auto g = start(GraterObj::POTATO);
    press(BX, BY);
    for (int i = 0; i < 199; ++i) moveBy(0, i % 2 ? -4 : 4);
    EXPECT_EQ(reports.size(), 199u);
    EXPECT_EQ(host.count("showClear 0"), 0);
    moveBy(0, 4);
    ASSERT_EQ(reports.size(), 201u);
    EXPECT_EQ(reports[199], "(2, 0.99)");  // 199 / 200 before the count
    EXPECT_EQ(reports[200], report(3, 0));
    EXPECT_EQ(reportFrames[199], reportFrames[200]);
    EXPECT_EQ(host.count("showClear 0"), 1);
    moveBy(0, -4);  // after the end nothing counts
    EXPECT_EQ(reports.size(), 201u);
    h.wait(0.5);
    // Half the 1 s fade on the default ease: (1 - 0.5)^2 of the picture is left.
    EXPECT_NEAR(g->grater()->alpha(), 0.25, 0.05);
    h.wait(0.55);
    EXPECT_TRUE(g->destroyed());
    g->destroy();
}

TEST_F(GraterObjTest, BeforeTheBlockIsOnAndOffTheBlockNothingCounts) {
    auto g = std::make_shared<GraterObj>(&host, recorder(), GraterObj::CHOCO);
    root->addChild(g);
    g->setPosition(X, Y);
    g->init();
    h.frames(1);
    EXPECT_FALSE(g->block()->visible());
    press(BX, BY);
    moveBy(0, 20);
    release();
    g->init2();
    press(X + 80, Y + 40);  // on the grater's top, away from the block
    moveBy(0, 20);
    release();
    EXPECT_TRUE(reports.empty());
    step.cancelOwned();
    g->destroy();
    g->destroy();
    EXPECT_EQ(g->numChildren(), 0);
}

}  // namespace
}  // namespace game::cook::testing
