// The pie crust: the dough's directional stir, the rolled sheet, the lined and pricked tin.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class PieCrustTest : public PieFixture {
  protected:
    // Lets the player cook until `act` is armed, then takes over.
    void reach(const std::string& act) {
        play();
        ASSERT_TRUE(until([&] { return nowAct() == act; }, 90))
            << ::testing::PrintToString(playerLog());
        stopPlayer();
        wait(0.4);
    }
};

TEST_F(PieCrustTest, TheDoughCollectsItsFiveIngredientsAndIsStirredInTwoHundredTicks) {
    cookPie(0, {"L_1", "L_2"});
    auto& l1 = step<cook::RecipeL_1>("L_1");
    EXPECT_EQ(l1.contents->x(), 240);
    EXPECT_EQ(l1.contents->y(), 540);
    reach("wheatMix");
    for (auto* l :
         {l1.wheat.get(), l1.sugar.get(), l1.salt.get(), l1.butter.get(), l1.vEgg[0].get()})
        EXPECT_TRUE(l->visible());
    EXPECT_FALSE(l1.wheatMix->visible());
    auto& mix = *l1.mix;
    const Point paddle{350, 450};
    // Straight left: the angle stays 0, the starting value, so nothing ticks.
    stroke(paddle, {-4, 0}, 5);
    EXPECT_EQ(mix.ticks(), 0);
    // Straight down-left: the first move raises the counter to 1, every later move ticks.
    for (int i = 1; i <= 5; ++i) touch(TouchPhase::Moved, {330.f - 4 * i, 450.f + 4 * i});
    EXPECT_EQ(mix.counter(), -1);
    EXPECT_EQ(mix.ticks(), 5);
    lift({310, 470});
    // The counter caps at 5; falling angles then tick the old way four more times, the fifth
    // makes none and the sixth ticks the other way.
    touch(TouchPhase::Began, {310, 470});
    EXPECT_EQ(mix.counter(), 0);
    Point at{310, 470};
    double ang = 10;  // the movement's angle atan2(-dy, -dx), rising from the start's 0
    auto moveAt = [&](double deg) {
        const double r = deg * M_PI / 180;
        at = {at.x - static_cast<float>(3 * std::cos(r)),
              at.y - static_cast<float>(3 * std::sin(r))};
        touch(TouchPhase::Moved, at);
    };
    for (int i = 0; i < 5; ++i) moveAt(ang += 10);
    EXPECT_EQ(mix.counter(), 5);
    const int before = mix.ticks();
    const float turn = l1.contents->rotation();
    for (int i = 0; i < 4; ++i) moveAt(ang -= 10);
    EXPECT_EQ(mix.ticks(), before + 4);
    EXPECT_EQ(mix.counter(), 1);
    moveAt(ang -= 10);
    EXPECT_EQ(mix.counter(), 0);
    EXPECT_EQ(mix.ticks(), before + 4);
    moveAt(ang -= 10);
    EXPECT_EQ(mix.ticks(), before + 5);
    // Four turns one way, one the other.
    EXPECT_NEAR(std::remainder(l1.contents->rotation() - turn - 0.3, 2 * M_PI), 0, 1e-4);
    lift(at);
    // The rest by steady moves one way, the paddle taken again by its blade, just above its
    // tip; the dough shows the ticks before each.
    at = cook::kit::KitStep::stagePos(*mix.tool);
    at.y -= 10;
    touch(TouchPhase::Began, at);
    while (mix.ticks() < cook::RecipeL_1::TOTAL_BAR) {
        const float x = at.x - 3;
        at = {x < 200 ? 300 : x, at.y + (x < 200 ? -1 : 1) * 0.f + 2};
        if (at.y > 560) at.y = 470;
        touch(TouchPhase::Moved, at);
        ASSERT_LT(mix.ticks(), 1000);
    }
    EXPECT_EQ(mix.ticks(), cook::RecipeL_1::TOTAL_BAR);
    EXPECT_NEAR(l1.wheatMix->alpha(), 199.f / 200, 1e-6);
    EXPECT_NEAR(l1.wheat->alpha(), 1.f / 200, 1e-6);
    // The sugar and the rest keep their alpha under the dough.
    EXPECT_FLOAT_EQ(l1.sugar->alpha(), 1);
    lift(at);
    EXPECT_TRUE(until([&] { return running("L_2"); }, 4));
}

TEST_F(PieCrustTest, TheRolledSheetGoesOnToTheTinWithoutAClear) {
    cookPie(0, {"L_2", "L_3"});
    auto& l2 = step<cook::RecipeL_2>("L_2");
    play();
    ASSERT_TRUE(until([&] { return l2.moves() >= l2.total; }, 60))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    const auto clearsBefore = sounds(manager::SOUND_MAT_SUCCESS);
    // The next scene follows 1 s after the last move, with no clear effect.
    wait(0.9);
    EXPECT_TRUE(running("L_2"));
    EXPECT_TRUE(until([&] { return running("L_3"); }, 1));
    EXPECT_EQ(sounds(manager::SOUND_MAT_SUCCESS), clearsBefore);
}

TEST_F(PieCrustTest, AMissedSheetGoesBackAndTheGuideShowsAgain) {
    cookPie(0, {"L_3", "L_9"});
    auto& l3 = step<cook::RecipeL_3>("L_3");
    ASSERT_TRUE(until([&] { return l3.nowAct() == "addMat" && l3.vMat[0]->touchable(); }, 2));
    stroke({400, 380}, {-5, -5}, 4);
    lift({380, 360});
    EXPECT_FLOAT_EQ(l3.vMat[0]->x(), 400);
    EXPECT_FLOAT_EQ(l3.vMat[0]->y(), 380);
    ASSERT_TRUE(cook().dragGuide()->visible());
    EXPECT_FLOAT_EQ(cook().dragGuide()->x(), 340);
    EXPECT_FLOAT_EQ(cook().dragGuide()->y(), 430);
    // Into the tin: the sheet lies in it; a tap presses it.
    stroke({400, 380}, {-16, 15}, 10);
    lift({240, 530});
    EXPECT_FALSE(l3.vMat[0]->visible());
    EXPECT_TRUE(l3.dough->visible());
    ASSERT_TRUE(until([&] { return l3.nowAct() == "press"; }, 1));
    touch(TouchPhase::Began, {240, 520});
    lift({240, 520});
    EXPECT_FALSE(l3.dough->visible());
    EXPECT_TRUE(l3.dough2->visible());
    EXPECT_TRUE(l3.dough3->visible());
}

TEST_F(PieCrustTest, PricksFillTheHolesInTableOrderOnlyAfterAnUpwardMove) {
    cookPie(0, {"L_3", "L_9"});
    auto& l3 = step<cook::RecipeL_3>("L_3");
    reach("fork");
    auto hidden = [&] {
        int n = 0;
        for (auto& h : l3.vWhole) n += !h->visible();
        return n;
    };
    // The fork's point starts at (360,460), inside the crust: down pricks once.
    stroke({360, 400}, {0, 4}, 3);
    EXPECT_EQ(l3.prick->count(), 1);
    EXPECT_TRUE(l3.vWhole[0]->visible());
    // A new touch does not arm it again; small moves up do nothing either.
    lift({360, 412});
    stroke({360, 412}, {0, 4}, 2);
    touch(TouchPhase::Moved, {360, 417});
    touch(TouchPhase::Moved, {360, 420});
    touch(TouchPhase::Moved, {360, 417});
    touch(TouchPhase::Moved, {360, 424});
    EXPECT_EQ(l3.prick->count(), 1);
    // Up past 3 px arms it; down past 3 pricks the next hole.
    touch(TouchPhase::Moved, {360, 416});
    touch(TouchPhase::Moved, {360, 420});
    EXPECT_EQ(l3.prick->count(), 2);
    EXPECT_TRUE(l3.vWhole[1]->visible());
    EXPECT_EQ(hidden(), 18);
    // With its point above the crust rectangle nothing is pricked, even armed; back down
    // inside it pricks the next hole of the table, not one near the point.
    touch(TouchPhase::Moved, {360, 120});
    touch(TouchPhase::Moved, {360, 125});
    EXPECT_LT(cook::kit::KitStep::stagePos(*l3.fork).y, 415);
    EXPECT_EQ(l3.prick->count(), 2);
    touch(TouchPhase::Moved, {240, 420});
    EXPECT_EQ(l3.prick->count(), 3);
    EXPECT_TRUE(l3.vWhole[2]->visible());
    Point at{240, 420};
    for (int i = 0; i < 40 && l3.prick->count() < cook::RecipeL_3::HOLES; ++i) {
        touch(TouchPhase::Moved, {at.x, at.y - 5});
        touch(TouchPhase::Moved, at);
    }
    EXPECT_EQ(hidden(), 0);
    EXPECT_EQ(bar().count(), cook::RecipeL_3::HOLES);
    touch(TouchPhase::Moved, {at.x, at.y - 5});
    touch(TouchPhase::Moved, at);
    EXPECT_EQ(l3.prick->count(), cook::RecipeL_3::HOLES);
    lift(at);
    EXPECT_TRUE(until([&] { return running("L_9"); }, 4));
}

}  // namespace game::testing
