// The top crust cut on the board, laid on the pie and glazed.
#include <gtest/gtest.h>

#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class PieTopTest : public PieFixture {
  protected:
    cook::RecipeL_7& cutting(int menu) {
        cookPie(menu, {"L_7", "L_8"});
        auto& l7 = step<cook::RecipeL_7>("L_7");
        wait(0.6);
        EXPECT_EQ(l7.nowAct(), "cut");
        return l7;
    }
};

TEST_F(PieTopTest, EachStripIsOneDownwardCutOnTheLine) {
    auto& l7 = cutting(0);
    EXPECT_EQ(l7.cutLine->x(), 360);
    // One touch crossing the line again and again cuts once.
    stroke({330, 500}, {0, 8}, 3);
    lift({330, 524});
    EXPECT_EQ(l7.idx(), 0);  // off the line
    stroke({360, 480}, {0, 8}, 6);
    EXPECT_EQ(l7.idx(), 1);
    touch(TouchPhase::Moved, {328, 470});
    touch(TouchPhase::Moved, {328, 490});
    EXPECT_EQ(l7.idx(), 1);
    lift({328, 490});
    EXPECT_FLOAT_EQ(l7.cutLine->x(), 328);
    EXPECT_FLOAT_EQ(l7.windowLeft(), -32);
    EXPECT_TRUE(l7.pieces[0]->visible());
    EXPECT_FALSE(cook().dirGuide()->visible());
    // Slow (5 px) downward, upward and sideways strokes never cut.
    stroke({328, 480}, {0, 5}, 8);
    lift({328, 520});
    stroke({328, 560}, {0, -9}, 6);
    lift({328, 506});
    stroke({300, 530}, {9, 0}, 6);
    lift({354, 530});
    EXPECT_EQ(l7.idx(), 1);
    const float lines[] = {328, 296, 264, 232, 200, 168, 136, 104};
    for (float x : lines) {
        EXPECT_FLOAT_EQ(l7.cutLine->x(), x);
        stroke({x, 480}, {0, 8}, 2);
        lift({x, 496});
    }
    EXPECT_EQ(l7.idx(), cook::RecipeL_7::STRIPS);
    EXPECT_FALSE(l7.cutLine->visible());
    EXPECT_FLOAT_EQ(l7.windowLeft(), -1000);
    for (auto& p : l7.pieces) EXPECT_TRUE(p->visible());
    EXPECT_EQ(sounds(manager::SOUND_CUT_MEAT), cook::RecipeL_7::STRIPS);
    // The knife's last stroke plays out, then the knife is gone: nothing of it stays over the
    // cut crust or into the next step.
    EXPECT_TRUE(l7.cutAni->visible());
    EXPECT_TRUE(until([&] { return !l7.cutAni->visible(); }, 0.5));
    EXPECT_TRUE(until([&] { return running("L_8"); }, 4));
}

class PieSlitTest : public PieTopTest, public ::testing::WithParamInterface<int> {};

TEST_P(PieSlitTest, AnyMoveOnTheTurnedShortLineCutsAndATapNever) {
    const int menu = GetParam();
    auto& l7 = cutting(menu);
    const auto& rows = menu == 5 ? cook::RecipeL_7::linePos2() : cook::RecipeL_7::linePos();
    auto& marks = menu == 5 ? l7.slits2 : l7.slits;
    ASSERT_TRUE(cook().dirGuide()->visible());
    EXPECT_FLOAT_EQ(cook().dirGuide()->x(), rows[0].x + 40);
    EXPECT_FLOAT_EQ(cook().dirGuide()->y(), rows[0].y);
    for (int k = 0; k < cook::RecipeL_7::SLITS; ++k) {
        const auto& r = rows[static_cast<size_t>(k)];
        EXPECT_FLOAT_EQ(l7.cutLineS->x(), r.x) << k;
        // A tap on the line does not cut; a move of a pixel on it does.
        touch(TouchPhase::Began, {r.x, r.y});
        lift({r.x, r.y});
        EXPECT_EQ(l7.idx(), k);
        if (r.deg != 0) {
            // Inside the untouched rectangle but off the turned line: nothing.
            const float dx = r.deg < 90 ? 20.f : -20.f;
            stroke({r.x + dx, r.y + 10}, {0, 1}, 1);
            lift({r.x + dx, r.y + 11});
            EXPECT_EQ(l7.idx(), k) << k;
        }
        stroke({r.x - 1, r.y}, {1, 0}, 1);
        lift({r.x, r.y});
        EXPECT_TRUE(marks[static_cast<size_t>(k)]->visible()) << k;
    }
    EXPECT_FALSE(l7.cutLineS->visible());
    for (auto& m : menu == 5 ? l7.slits : l7.slits2) EXPECT_FALSE(m->visible());
    EXPECT_TRUE(until([&] { return running("L_8"); }, 4));
}

INSTANTIATE_TEST_SUITE_P(CherryAndMeat, PieSlitTest, ::testing::Values(2, 5));

TEST_F(PieTopTest, TheFaceTakesThreeTouchDownsAnywhereAndTheSameTouchMayCutTheMouth) {
    auto& l7 = cutting(4);
    EXPECT_FLOAT_EQ(cook().touchGuide()->x(), 186);
    EXPECT_FLOAT_EQ(cook().touchGuide()->y(), 440);
    touch(TouchPhase::Began, {120, 650});
    lift({120, 650});
    EXPECT_TRUE(l7.faces[0]->visible());
    EXPECT_FLOAT_EQ(cook().touchGuide()->x(), 295);
    EXPECT_FLOAT_EQ(cook().touchGuide()->y(), 439);
    touch(TouchPhase::Began, {400, 500});
    lift({400, 500});
    // The third touch-down shows the mouth line; a slow move on it does not cut, a fast one
    // to the right of the same touch does.
    touch(TouchPhase::Began, {200, 560});
    EXPECT_TRUE(l7.faces[2]->visible());
    EXPECT_FALSE(cook().touchGuide()->visible());
    EXPECT_TRUE(l7.cutLineR->visible());
    touch(TouchPhase::Moved, {205, 560});
    EXPECT_FALSE(l7.faces[3]->visible());
    touch(TouchPhase::Moved, {199, 560});
    EXPECT_FALSE(l7.faces[3]->visible());
    touch(TouchPhase::Moved, {206, 560});
    EXPECT_TRUE(l7.faces[3]->visible());
    lift({206, 560});
    EXPECT_EQ(bar().count(), cook::RecipeL_7::FACE);
    EXPECT_EQ(sounds(manager::SOUND_CUT_MEAT), 0);
    EXPECT_TRUE(until([&] { return running("L_8"); }, 4));
}

TEST_F(PieTopTest, TapsAfterTheThirdPartAddNothingAndTheMouthWantsItsLine) {
    auto& l7 = cutting(4);
    for (int i = 0; i < 5; ++i) {
        touch(TouchPhase::Began, {100, 650});
        lift({100, 650});
    }
    EXPECT_EQ(l7.idx(), 3);
    EXPECT_EQ(bar().count(), 3);
    EXPECT_FALSE(l7.faces[3]->visible());
    stroke({200, 640}, {8, 0}, 5);  // off the mouth line
    lift({240, 640});
    EXPECT_FALSE(l7.faces[3]->visible());
}

TEST_F(PieTopTest, TheLatticeStripsComeInTableOrderWhereverTheCrustIsTapped) {
    cookPie(0, {"L_8", "L_9"});
    auto& l8 = step<cook::RecipeL_8>("L_8");
    EXPECT_TRUE(l8.fillings[0]->visible());
    EXPECT_TRUE(l8.rim->visible());
    wait(0.6);
    ASSERT_EQ(l8.nowAct(), "dough");
    EXPECT_FLOAT_EQ(cook().touchGuide()->x(), 142);
    EXPECT_FLOAT_EQ(cook().touchGuide()->y(), 428);
    for (int k = 0; k < cook::RecipeL_8::STRIPS; ++k) {
        touch(TouchPhase::Began, {330, 600});
        lift({330, 600});
        for (int j = 0; j < cook::RecipeL_8::STRIPS; ++j)
            EXPECT_EQ(l8.strips[static_cast<size_t>(j)]->visible(), j <= k) << k;
        if (k + 1 < cook::RecipeL_8::STRIPS) {
            const auto& p = cook::RecipeL_8::stripTable()[static_cast<size_t>(k) + 1];
            EXPECT_FLOAT_EQ(cook().touchGuide()->x(), p.x);
            EXPECT_FLOAT_EQ(cook().touchGuide()->y(), p.y - 50);
        }
    }
    EXPECT_FALSE(cook().touchGuide()->visible());
    ASSERT_TRUE(until([&] { return l8.nowAct() == "sauce"; }, 1));
    wait(0.4);
    // The brush: off the crust nothing; any way over it a stroke.
    auto& glaze = *l8.glaze;
    touch(TouchPhase::Began, {360, 300});
    for (int i = 0; i < 5; ++i) touch(TouchPhase::Moved, {460.f + 2 * i, 300});
    EXPECT_EQ(glaze.ticks(), 0);
    touch(TouchPhase::Moved, {240, 400});  // the tip to (240,500)
    EXPECT_EQ(glaze.ticks(), 1);
    EXPECT_FLOAT_EQ(l8.sauce->alpha(), 0.01f);
    touch(TouchPhase::Moved, {240, 100});
    EXPECT_EQ(glaze.ticks(), 1);
    touch(TouchPhase::Moved, {240, 400});
    for (int i = 0; glaze.ticks() < cook::RecipeL_8::TOTAL_BAR && i < 200; ++i)
        touch(TouchPhase::Moved, {240.f + (i % 2 ? 3.f : -3.f), 400});
    EXPECT_EQ(glaze.ticks(), cook::RecipeL_8::TOTAL_BAR);
    EXPECT_FLOAT_EQ(l8.sauce->alpha(), 1);
    lift({240, 400});
    EXPECT_TRUE(until([&] { return running("L_9"); }, 4));
}

class PieTopDragTest : public PieTopTest, public ::testing::WithParamInterface<int> {};

// The top is tested where the item is, not where the finger is.
TEST_P(PieTopDragTest, TheTopLandsWhereTheItemIsNotTheFinger) {
    const int menu = GetParam();
    cookPie(menu, {"L_8", "L_9"});
    auto& l8 = step<cook::RecipeL_8>("L_8");
    const auto item = static_cast<size_t>(cook::RecipeL_8::menu(menu)->item);
    ASSERT_TRUE(until([&] { return l8.nowAct() == "addMat" && l8.vMat[item]->touchable(); }, 2));
    // Held by its lower edge, the finger ends in the tin but the item's centre above it.
    stroke({400, 440}, {-10, 0}, 10);
    lift({300, 440});
    EXPECT_FLOAT_EQ(l8.vMat[item]->x(), 400);
    EXPECT_FLOAT_EQ(l8.vMat[item]->y(), 380);
    EXPECT_FALSE(l8.tops[item]->visible());
    stroke({420, 380}, {-18, 15}, 10);
    lift({240, 530});
    EXPECT_TRUE(l8.tops[item]->visible());
    EXPECT_FALSE(l8.vMat[item]->visible());
    play();
    EXPECT_TRUE(until([&] { return running("L_9"); }, 60)) << ::testing::PrintToString(playerLog());
}

INSTANTIATE_TEST_SUITE_P(Tops, PieTopDragTest, ::testing::Values(2, 3, 4, 5));

TEST_F(PieTopTest, TheWalnutPieIsOnlyGlazed) {
    cookPie(1, {"L_8", "L_9"});
    auto& l8 = step<cook::RecipeL_8>("L_8");
    wait(0.6);
    EXPECT_EQ(l8.nowAct(), "sauce");
    EXPECT_TRUE(l8.actions().empty());
    EXPECT_TRUE(l8.fillings[1]->visible());
    for (auto& t : l8.tops) EXPECT_FALSE(t->visible());
    EXPECT_TRUE(playThrough("L_9", 60));
}

}  // namespace game::testing
