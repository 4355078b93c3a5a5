// The two bowls of the Chinese restaurant: three eggs whisked for the fried rice, and the pork
// battered with two eggs, salt, pepper and starch.
#include <gtest/gtest.h>

#include "game/cook/Recipe_K/RecipeK_12.h"
#include "game/cook/Recipe_K/RecipeK_9.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/chinese/NoodleBowlPlateFixture.h"

namespace game::testing {

using State = cook::CookObj::State;

class EggBatterBowlsTest : public NoodleBowlPlateFixture {
  protected:
    // The actions in the order they started (a repeated one once), until the step clears.
    std::vector<std::string> playThrough(const std::string& name) {
        std::vector<std::string> acts;
        play();
        until(
            [&] {
                if (!running(name)) return cook().state() == State::Clearing;
                const auto a = nowAct();
                if (!a.empty() && (acts.empty() || acts.back() != a)) acts.push_back(a);
                return false;
            },
            60);
        return acts;
    }
};

TEST_F(EggBatterBowlsTest, ThreeEggsLandEachOnItsPlaceAndAHundredTicksBeatThem) {
    cookChinese(1, {"K_9", "K_10"});
    auto& k9 = step<cook::RecipeK_9>("K_9");
    play();
    ASSERT_TRUE(untilAct("eggMix", 40)) << ::testing::PrintToString(playerLog());
    for (auto& e : k9.vEgg) EXPECT_TRUE(e->visible());
    EXPECT_EQ(k9.egg->count(), 3);
    frames(1);
    EXPECT_EQ(bar().total(), 100);
    ASSERT_TRUE(until([&] { return cook().state() == State::Clearing; }, 30));
    EXPECT_EQ(k9.eggMixAct->ticks(), 100);
    EXPECT_NEAR(k9.eggMix->alpha(), 0.99f, 1e-5);  // the hundredth tick shows 99/100
    EXPECT_EQ(bar().count(), 100);
}

// Touch-down resets the turning counter: the first move counts at once, unless its angle is
// exactly 0 (straight to the left), which leaves the counter at 0.
TEST_F(EggBatterBowlsTest, TheFirstMoveAfterATouchDownCountsUnlessItGoesStraightLeft) {
    cookChinese(1, {"K_9", "K_10"});
    auto& k9 = step<cook::RecipeK_9>("K_9");
    play();
    ASSERT_TRUE(untilAct("eggMix", 40));
    stopPlayer();
    wait(0.4);
    harness().down(350, 450);
    harness().move(240, 500);  // into the bowl, up-left of the last angle: a tick
    EXPECT_EQ(k9.eggMixAct->ticks(), 1);
    harness().up(240, 500);
    harness().down(240, 500);
    harness().move(230, 500);  // straight left: angle 0
    EXPECT_EQ(k9.eggMixAct->ticks(), 1);
    EXPECT_EQ(k9.eggMixAct->counter(), 0);
    harness().move(225, 505);
    EXPECT_EQ(k9.eggMixAct->ticks(), 2);
    harness().up(225, 505);
}

TEST_F(EggBatterBowlsTest, TheBatterTakesTheMeatTwoEggsSaltPepperStarchAndAStir) {
    cookChinese(2, {"K_12", "K_13"});
    auto& k12 = step<cook::RecipeK_12>("K_12");
    const auto acts = playThrough("K_12");
    EXPECT_EQ(acts,
              (std::vector<std::string>{"addMat", "egg", "salt", "pepper", "starch", "meatMix"}));
    EXPECT_EQ(k12.egg->count(), 2);
    EXPECT_TRUE(k12.vEgg[0]->visible());
    EXPECT_TRUE(k12.vEgg[1]->visible());
    EXPECT_FALSE(k12.vEgg[2]->visible());  // only two eggs
    EXPECT_EQ(k12.meatMixAct->ticks(), 100);
    EXPECT_NEAR(k12.meatMix->alpha(), 1.f, 1e-4);
    for (auto* l : {k12.vEgg[0].get(), k12.vEgg[1].get(), k12.salt.get(), k12.pepper.get(),
                    k12.starch.get(), k12.meat.get()})
        EXPECT_NEAR(l->alpha(), 0.f, 1e-4);
    frames(60);
    EXPECT_EQ(k12.meatMixAct->ticks(), 100);  // no 101st
}

TEST_F(EggBatterBowlsTest, AMissedMeatDropGoesBackFourteenPxRightOfItsStart) {
    cookChinese(2, {"K_12", "K_13"});
    auto& k12 = step<cook::RecipeK_12>("K_12");
    ASSERT_TRUE(untilAct("addMat", 1));
    wait(0.4);
    drag(400, 380, 420, 250);
    EXPECT_FLOAT_EQ(k12.mat->x(), 414);
    EXPECT_FLOAT_EQ(k12.mat->y(), 380);
    EXPECT_TRUE(cook().dragGuide()->visible());
    drag(414, 380, 240, 500);
    EXPECT_FALSE(k12.mat->visible());
    EXPECT_TRUE(k12.meat->visible());
    ASSERT_TRUE(untilAct("egg", 1));
}

}  // namespace game::testing
