// One scripted scenario per ingredient family, each on its own edge.
#include <algorithm>
#include <cmath>

#include "game/cook/cut/AppleObj.h"
#include "game/cook/cut/BaguetteObj.h"
#include "game/cook/cut/Dicer.h"
#include "game/cook/cut/FixedLines.h"
#include "game/cook/cut/LettuceObj.h"
#include "game/cook/cut/MusselObj.h"
#include "game/cook/cut/Peeler.h"
#include "game/cook/cut/ShrimpBObj.h"
#include "game/cook/cut/ShrimpSObj.h"
#include "tests/game/cook/cut/CutFixture.h"

namespace game::testing {

using namespace cook::cut;

class IngredientScenario : public CutFixture {
  protected:
    float deg(float r) const { return r * 180.f / 3.14159265f; }
    // Moves of (dx, dy) from where the touch is, `n` times.
    void moves(engine::Point& p, float dx, float dy, int n) {
        for (int i = 0; i < n; ++i) {
            p = {p.x + dx, p.y + dy};
            harness().move(p.x, p.y);
        }
    }
};

// The three cuts in any of the six orders leave the parts 15 and 5 px left and 5 and 15 px
// right of their start, each line cut once.
TEST_F(IngredientScenario, BreadInEveryOrder) {
    build({C::BREAD});
    const float start[4] = {0, 70, 119, 170};
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        auto& bread = dynamic_cast<FixedLines&>(showAndWait(C::BREAD));
        for (int i : order) {
            auto l = at(*bread.cutLine(i));
            stroke({l.x, l.y - 40}, {l.x, l.y + 40}, 4);
            wait(0.6);  // the squash settles
        }
        EXPECT_EQ(bread.cutCnt(), 3);
        EXPECT_TRUE(bread.done());
        const float shift[4] = {-15, -5, 5, 15};
        for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(bread.part(j)->x(), start[j] + shift[j]);
        board->destroyObj();
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(bar->done(), 6);
}

// A stroke across two lines cuts only the first it reaches; a cut line cannot be cut again.
TEST_F(IngredientScenario, BaconOneLinePerTouchDown) {
    build({C::BACON});
    auto& bacon = dynamic_cast<FixedLines&>(showAndWait(C::BACON));
    auto l1 = at(*bacon.cutLine(1));
    auto l2 = at(*bacon.cutLine(2));
    // Down and to the right across line 1 and then line 2.
    stroke({l1.x - 10, l1.y - 40}, {l2.x, l2.y + 30}, 7);
    EXPECT_EQ(bacon.cutCnt(), 1);
    EXPECT_EQ(bar->count(), 1);
    wait(0.6);
    stroke({l1.x, l1.y - 30}, {l1.x, l1.y + 30}, 6);
    EXPECT_EQ(bacon.cutCnt(), 1) << "line 1 was cut already";
}

// A second cut while the first one's lines still slide (in the same frame, or within the
// 0.1 s of their move): the line cut first stays out of reach instead of sliding back onto the
// food, so it cannot be cut again and the food is finished only by its third line.
TEST_F(IngredientScenario, ALineCutStaysAwayWhenTheNextCutFollowsAtOnce) {
    build({C::BACON, C::BREAD});
    for (int type : {C::BACON, C::BREAD}) {
        for (int gap : {0, 1, 3, 5}) {
            SCOPED_TRACE(std::to_string(type) + " frames between the cuts: " + std::to_string(gap));
            auto& food = dynamic_cast<FixedLines&>(showAndWait(type));
            auto& app = harness().app();
            using P = engine::display::TouchPhase;
            auto cutAt = [&](int line) {
                auto l = at(*food.cutLine(line));
                app.touch(P::Began, l.x, l.y - 20);
                app.touch(P::Moved, l.x, l.y);
                app.touch(P::Ended, l.x, l.y);
            };
            const auto was0 = at(*food.cutLine(0));
            cutAt(1);
            if (gap > 0) frames(gap);
            cutAt(0);
            frames(1);
            EXPECT_EQ(food.cutCnt(), 2);
            wait(0.6);
            for (int line : {0, 1}) EXPECT_GE(food.cutLine(line)->x(), 1000) << line;
            // Where line 0 stood, a stroke cuts nothing.
            stroke({was0.x, was0.y - 40}, {was0.x, was0.y + 40}, 8);
            EXPECT_EQ(food.cutCnt(), 2);
            EXPECT_FALSE(food.done());
            cutAt(2);
            frames(1);
            EXPECT_EQ(food.cutCnt(), 3);
            EXPECT_TRUE(food.done());
            wait(0.6);
            board->destroyObj();
        }
    }
}

// Fifty counted saw moves do not slice, the 51st does; moves of 1 px are not counted; the count
// survives a lift; after a slice nothing counts until the finger is lifted.
TEST_F(IngredientScenario, BaguetteSlicesOnThe51stMove) {
    build({C::BAGUETTE});
    auto& bag = dynamic_cast<BaguetteObj&>(showAndWait(C::BAGUETTE, 0.85));
    ASSERT_TRUE(bag.listening());
    auto k = at(*bag.knifeImage());
    engine::Point p{k.x + 20, k.y};
    harness().down(p.x, p.y);
    moves(p, 0, 1, 5);  // not more than 1 px: the knife moves, nothing counts
    EXPECT_EQ(bag.chopCnt(), 0);
    for (int i = 0; i < 15; ++i) moves(p, 0, i % 2 ? 3.f : -3.f, 2);
    harness().up(p.x, p.y);
    EXPECT_EQ(bag.chopCnt(), 30);
    harness().down(p.x, p.y);
    for (int i = 0; i < 10; ++i) moves(p, 0, i % 2 ? 3.f : -3.f, 2);
    EXPECT_EQ(bag.chopCnt(), 50);
    EXPECT_EQ(bag.cutCnt(), 0);
    moves(p, 0, 3, 1);
    EXPECT_EQ(bag.cutCnt(), 1);
    EXPECT_EQ(bag.chopCnt(), 0);
    moves(p, 0, -3, 4);
    EXPECT_EQ(bag.chopCnt(), 0) << "counts again only after a lift";
    harness().up(p.x, p.y);
    // The knife stays in its band whatever the finger does.
    wait(0.3);
    k = at(*bag.knifeImage());
    p = {k.x + 20, k.y};
    harness().down(p.x, p.y);
    moves(p, 0, 40, 10);
    EXPECT_LE(bag.knifeImage()->y(), 140);
    harness().up(p.x, p.y);
}

// The turn needs a move with both a horizontal and a vertical part.
TEST_F(IngredientScenario, AppleTurnsOnlyOnADiagonalMove) {
    build({C::APPLE});
    auto& apple = dynamic_cast<AppleObj&>(showAndWait(C::APPLE));
    cutDown();
    EXPECT_EQ(apple.cutCnt(), 1);
    EXPECT_EQ(apple.frame(), 1);
    wait(0.8);
    stroke({100, 300}, {140, 340}, 4);
    EXPECT_EQ(apple.cutCnt(), 1) << "no stroke counts for 1 s";
    wait(0.5);
    EXPECT_EQ(apple.frame(), 2);
    engine::Point p{100, 300};
    harness().down(p.x, p.y);
    moves(p, 12, 0, 2);
    moves(p, 0, 12, 2);
    EXPECT_EQ(apple.cutCnt(), 1);
    moves(p, 1, 1, 1);
    EXPECT_EQ(apple.cutCnt(), 2);
    EXPECT_EQ(apple.frame(), 3);
    harness().up(p.x, p.y);
    EXPECT_EQ(C::line->x(), 285);
}

// The onion's and the mango's first cut needs a touch-down after the line came up: the finger
// of the last tap, left down, does not cut.
TEST_F(IngredientScenario, OnionAndMangoNeedAFreshTouchDown) {
    for (int type : {C::ONION_CHOP, C::MANGO_CHOP}) {
        SCOPED_TRACE(CutFactory::info(type).cls);
        build({type});
        auto& d = dynamic_cast<Dicer&>(showAndWait(type));
        const int taps = type == C::ONION_CHOP ? 4 : 1;
        for (int i = 1; i < taps; ++i) harness().tap(240, 300);
        harness().down(300, 300);  // the last tap, held
        EXPECT_EQ(d.cutCnt(), taps);
        wait(0.6);
        ASSERT_TRUE(C::line->visible());
        engine::Point p{C::line->x(), C::line->y() - 60};
        harness().move(p.x, p.y);
        moves(p, 0, 12, 10);
        harness().up(p.x, p.y);
        EXPECT_EQ(d.cutCnt(), taps);
        cutDown();
        EXPECT_EQ(d.cutCnt(), taps + 1);
        EXPECT_TRUE(d.marks()->visible());
        board->destroyAll();
        board->removeFromParent(true);
        board.reset();
    }
}

// Let go at 39 degrees the leaf springs back; the next touch starts from 0; 40 takes it. Moves
// the other way neither take nor straighten it; fractions of a degree are lost.
TEST_F(IngredientScenario, LettuceLeafSpringsBackAt39) {
    build({C::LETTUCE});
    auto& lettuce = dynamic_cast<LettuceObj&>(showAndWait(C::LETTUCE));
    engine::Point p{300, 500};
    harness().down(p.x, p.y);
    moves(p, 13, 0, 3);
    EXPECT_EQ(lettuce.angle(), 39);
    moves(p, -20, 0, 1);
    EXPECT_EQ(lettuce.angle(), 39);
    EXPECT_NEAR(deg(lettuce.leaf(5)->rotation()), 39, 0.01);
    harness().up(p.x, p.y);
    wait(0.15);
    EXPECT_NEAR(lettuce.leaf(5)->rotation(), 0, 1e-4);
    EXPECT_EQ(lettuce.cutCnt(), 0);
    harness().down(p.x, p.y);
    moves(p, 0.9f, 0, 20);
    EXPECT_EQ(lettuce.angle(), 0) << "sub-degree moves are lost";
    moves(p, 3.7f, 0, 10);
    EXPECT_EQ(lettuce.angle(), 30);
    moves(p, 10, 0, 1);
    EXPECT_EQ(lettuce.cutCnt(), 1);
    EXPECT_FALSE(lettuce.leaf(5)->visible());
    moves(p, 20, 0, 3);
    harness().up(p.x, p.y);
    EXPECT_EQ(lettuce.cutCnt(), 1) << "one leaf per touch-down";
    EXPECT_EQ(lettuce.gesture(), C::DIR_LEFT);
}

// After 30 moves the bar is full but the tail stays on until a move leaves the finger strictly
// between 60 and 100 degrees below its root.
TEST_F(IngredientScenario, SmallShrimpTailComesOffInTheOpenSector) {
    build({C::SHRIMPS});
    auto& s = dynamic_cast<ShrimpSObj&>(showAndWait(C::SHRIMPS));
    const engine::Point c{244, 528};
    auto atAngle = [&](float a) {
        float r = a * 3.14159265f / 180;
        return engine::Point{c.x + 60 * std::cos(r), c.y + 60 * std::sin(r)};
    };
    harness().down(atAngle(80).x, atAngle(80).y);
    for (int i = 0; i < 30; ++i) {
        auto q = atAngle(i % 2 ? 80.f : 82.f);
        harness().move(q.x, q.y);
    }
    EXPECT_EQ(s.rotCnt(), 30);
    EXPECT_EQ(bar->count(), 30);
    EXPECT_FALSE(s.done());
    for (float a : {58.f, 101.f, 150.f, -90.f}) {
        auto q = atAngle(a);
        harness().move(q.x, q.y);
    }
    EXPECT_FALSE(s.done());
    auto q = atAngle(61);
    harness().move(q.x, q.y);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(bar->done(), 1);
    harness().up(q.x, q.y);
    wait(0.65);
    EXPECT_EQ(nextActs, 0);
    wait(0.1);
    EXPECT_EQ(nextActs, 1);
}

// Sixty twists from vertical movement only; the finger's x never steers the head.
TEST_F(IngredientScenario, BigShrimpHeadFollowsTheFingersHeightOnly) {
    build({C::SHRIMPB});
    auto twist = [&](float x) {
        auto& s = dynamic_cast<ShrimpBObj&>(showAndWait(C::SHRIMPB));
        engine::Point p{x, 450};
        harness().down(p.x, p.y);
        moves(p, 0, 12, 5);
        harness().up(p.x, p.y);
        return s.headImage()->rotation();
    };
    float near = twist(120);
    EXPECT_FLOAT_EQ(twist(400), near);
    EXPECT_NE(near, 0);
}

TEST_F(IngredientScenario, BigShrimpHeadTakesSixtyVerticalTwists) {
    build({C::SHRIMPB});
    auto& s = dynamic_cast<ShrimpBObj&>(showAndWait(C::SHRIMPB));
    engine::Point p{140, 500};
    harness().down(p.x, p.y);
    moves(p, 20, 0, 5);
    moves(p, 5, 2, 3);
    EXPECT_EQ(s.rotCnt(), 0);
    moves(p, 0, 3, 1);
    moves(p, 0, 3, 1);
    moves(p, 0, -3, 1);
    EXPECT_EQ(s.rotCnt(), 3);
    for (int i = 0; i < 28; ++i) moves(p, 0, i % 2 ? 3.f : -3.f, 2);
    EXPECT_EQ(s.rotCnt(), 59);
    EXPECT_EQ(bar->count(), 0);
    moves(p, 0, 3, 1);
    EXPECT_EQ(s.rotCnt(), 60);
    EXPECT_EQ(bar->count(), 1);
    // The legs need a touch-down after their phase opened.
    moves(p, 0, 20, 2);
    harness().up(p.x, p.y);
    wait(0.35);
    stroke({250, 560}, {250, 620}, 3);
    EXPECT_EQ(bar->count(), 2);
    wait(0.35);
    stroke({300, 505}, {260, 505}, 3);
    EXPECT_EQ(bar->count(), 2) << "a pull the other way";
    stroke({340, 505}, {420, 505}, 3);
    EXPECT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->done(), 1);
}

// A hundred rubs with the sponge's centre on the shell clean it; a touch beside the sponge does
// nothing.
TEST_F(IngredientScenario, MusselNeedsAHundredRubs) {
    build({C::MUSSEL});
    auto& m = dynamic_cast<MusselObj&>(showAndWait(C::MUSSEL));
    stroke({250, 440}, {260, 460}, 5);
    EXPECT_EQ(m.cutCnt(), 0);
    auto sp = at(*m.spongeImage());
    engine::Point p = sp;
    harness().down(p.x, p.y);
    auto shell = m.dirt()->getBounds(nullptr);
    moves(p, shell.x + shell.width / 2 - p.x, shell.y + shell.height / 2 - p.y, 1);
    EXPECT_EQ(m.cutCnt(), 1);
    for (int i = 0; i < 98; ++i) moves(p, i % 2 ? 2.f : -2.f, 0, 1);
    EXPECT_EQ(m.cutCnt(), 99);
    EXPECT_FALSE(m.done());
    EXPECT_NEAR(m.dirt()->alpha(), 0.01f, 1e-4);
    moves(p, 2, 0, 1);
    EXPECT_TRUE(m.done());
    EXPECT_EQ(m.dirt()->alpha(), 0);
    EXPECT_EQ(bar->done(), 1);
    harness().up(p.x, p.y);
}

// The peel counts 64 cells and ends at the 60th; upward strokes and touches off the peeler do
// nothing; the slices follow 0.5 s later.
TEST_F(IngredientScenario, PotatoPeelsSixtyOfSixtyFourCells) {
    build({C::POTATO});
    // The peeler slides in from 0.3 s to 0.6 s after the showing.
    auto& pot = dynamic_cast<Peeler&>(showAndWait(C::POTATO, 0.65));
    ASSERT_TRUE(pot.peeling());
    stroke({100, 450}, {100, 600}, 10);
    EXPECT_EQ(pot.touchedCells(), 0);
    auto tool = at(*pot.peelerImage());
    engine::Point p{tool.x, tool.y + 4};
    harness().down(p.x, p.y);
    auto area = pot.canvasImage()->getBounds(nullptr);
    // Up the left edge: the peeler follows, nothing is stamped.
    moves(p, area.x + 10 - p.x, area.y + area.height - p.y, 1);
    moves(p, 0, -10, 8);
    EXPECT_EQ(pot.touchedCells(), 0);
    for (float x = area.x + 10; x < area.x + area.width && pot.peeling(); x += 28) {
        moves(p, x - p.x, area.y - 10 - p.y, 1);
        for (int i = 0; i < 14 && pot.peeling(); ++i) moves(p, 0, 10, 1);
    }
    harness().up(p.x, p.y);
    EXPECT_FALSE(pot.peeling());
    EXPECT_GE(pot.touchedCells(), 60) << [&] {
        std::string m;
        for (int i = 0; i < 64; ++i)
            m += pot.touched(i) ? (i % 8 == 7 ? "X\n" : "X") : (i % 8 == 7 ? ".\n" : ".");
        return m;
    }();
    EXPECT_LE(pot.touchedCells(), 64);
    EXPECT_EQ(bar->count(), 60);
    wait(0.55);
    EXPECT_EQ(bar->total(), 6);
    EXPECT_TRUE(C::line->visible());
    EXPECT_EQ(C::line->x(), 290);
}

}  // namespace game::testing
