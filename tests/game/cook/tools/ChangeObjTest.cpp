#include <cmath>

#include "game/cook/material/ChangeObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {

class ChangeObjTest : public CookFixture {
  protected:
    std::shared_ptr<ChangeObj> make(int overlays = 0) {
        auto atlas = Assets::getAtlasToolS();
        std::vector<std::vector<engine::render::Frame>> t{
            {atlas->getFrame("salt0000"), atlas->getFrame("pepper0000")}};
        for (int i = 0; i < overlays; ++i) t.push_back({atlas->getFrame("sugar0000")});
        auto c = root->addChild(std::make_shared<ChangeObj>(std::move(t)));
        c->init();
        return c;
    }
};

// Rows of ticks: the operation, its increment, how often, and where both copies end.
TEST_F(ChangeObjTest, TicksEndWhereTheyShould) {
    struct Row {
        const char* what;
        bool replace;
        double d;
        int times;
        double end, start;
    };
    const Row rows[] = {
        {"overlap 0.01 x 150", false, 0.01, 150, 1, 1},
        {"overlap 0.01 x 100", false, 0.01, 100, 1, 1},
        {"replace 0.01 x 100", true, 0.01, 100, 1, 0.2},
        {"replace 1.5 once", true, 1.5, 1, 1, 0},
        {"overlap -0.3 once", false, -0.3, 1, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto c = make();
        for (int i = 0; i < r.times; ++i) r.replace ? c->replace(r.d) : c->overlap(r.d);
        EXPECT_EQ(c->endAlpha(), r.end);
        EXPECT_NEAR(c->startAlpha(), r.start, 1e-9);
        c->removeFromParent(true);
    }
}

TEST_F(ChangeObjTest, ReplaceFadesTheStartCopyOnceTheEndIsFull) {
    auto c = make();
    for (int i = 0; i < 100; ++i) c->replace(0.01);
    EXPECT_EQ(c->endAlpha(), 1);  // exactly: the exact test starts the fade
    EXPECT_NEAR(c->startAlpha(), 0.2, 1e-9);
    h.wait(0.15);
    EXPECT_GT(c->startAlpha(), 0.0);
    EXPECT_LT(c->startAlpha(), 0.2);
    h.wait(0.2);
    EXPECT_EQ(c->startAlpha(), 0);

    auto half = make();
    half->replaceSet(0.5);
    EXPECT_NEAR(half->startAlpha(), 0.6, 1e-9);
    h.wait(0.5);
    EXPECT_NEAR(half->startAlpha(), 0.6, 1e-9);  // no fade below full
    half->replaceSet(1);
    EXPECT_NEAR(half->startAlpha(), 0.2, 1e-6);
    h.wait(0.35);
    EXPECT_EQ(half->startAlpha(), 0);
}

// N ticks of 1/N whose double sum stops a few units of the last place short of 1 (70, 90)
// still end exactly opaque, so the start copy fades out as after 100 ticks of 0.01.
TEST_F(ChangeObjTest, TicksOfOneNthEndExactlyOpaqueAndFadeTheStartCopy) {
    for (int n : {70, 90, 100, 150}) {
        SCOPED_TRACE(n);
        double sum = 0;
        for (int i = 0; i < n; ++i) sum += 1.0 / n;
        if (n == 70 || n == 90) {
            ASSERT_LT(sum, 1.0);  // the fault the clamp mends
        }
        auto over = make(), rep = make();
        for (int i = 0; i < n; ++i) {
            over->overlap(1.0 / n);
            rep->replace(1.0 / n);
            EXPECT_LE(rep->endAlpha(), 1);
            EXPECT_GE(rep->startAlpha(), 0);
        }
        EXPECT_EQ(over->endAlpha(), 1);
        EXPECT_EQ(over->startAlpha(), 1);
        EXPECT_EQ(rep->endAlpha(), 1);
        EXPECT_NEAR(rep->startAlpha(), 0.2, 1e-9);
        h.wait(0.35);
        EXPECT_EQ(rep->startAlpha(), 0);  // "reaches exactly 1" fired
        over->removeFromParent(true);
        rep->removeFromParent(true);
    }
}

TEST_F(ChangeObjTest, OpacityStaysWithinZeroAndOne) {
    auto c = make(1);
    const double rows[][2] = {{-0.5, 0}, {2.5, 1}, {1e-12, 0}, {1 - 1e-12, 1}, {0.25, 0.25}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0]);
        c->overlapSet(r[0]);
        EXPECT_EQ(c->endAlpha(), r[1]);
        c->addSubMat(0, r[0]);
        EXPECT_EQ(c->subAlpha(0), r[1]);
    }
    c->overlapSet(std::nan(""));
    EXPECT_EQ(c->endAlpha(), 0);
}

TEST_F(ChangeObjTest, TimedFadesAndOverlays) {
    auto c = make(2);
    EXPECT_EQ(c->subAlpha(0), 0);
    c->addSubMat(1, 1);
    EXPECT_EQ(c->subAlpha(1), 1);
    c->addSubMat(5, 1);  // no such overlay: nothing happens
    c->autoReplace(2);
    h.wait(2.02);
    EXPECT_EQ(c->endAlpha(), 1);
    EXPECT_GT(c->startAlpha(), 0);
    h.wait(2.0);
    EXPECT_EQ(c->startAlpha(), 0);
    // The end copy lies over the overlays.
    EXPECT_GT(c->getChildIndex(c->endCopy()), 2);
}

}  // namespace game::cook::testing
