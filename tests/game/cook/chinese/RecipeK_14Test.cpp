// The sweet and sour sauce: the plain stirs' looks, the pours that change nothing, and the
// boiling loop that a late release of the water jug keeps.
#include <gtest/gtest.h>

#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_K/RecipeK_14.h"
#include "game/cook/material/ChangeObj.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

using cook::RecipeK_14;
using engine::Point;
using engine::display::TouchPhase;

TEST(RecipeK_14Tables, TheActionListIsTheRecipes) {
    const std::vector<std::string> acts{"fire",   "water",      "sugar",  "vinegar", "soy",
                                        "starch", "tangsuMix",  "addMat", "addMat",  "addMat",
                                        "addMat", "tangsuMix2", "sesame"};
    EXPECT_EQ(RecipeK_14::actionList(), acts);
}

class RecipeK_14Test : public ChineseWokFixture {
  protected:
    RecipeK_14& k14() { return step<RecipeK_14>("K_14"); }
    void cookTo(const std::string& act) {
        cookChinese(2, {"K_14", "K_15"});
        ASSERT_TRUE(cookedTo("K_14", act));
    }
};

TEST_F(RecipeK_14Test, ALateReleaseOnTheWaterKeepsTheBoilingLoop) {
    cookTo("water");
    ASSERT_TRUE(pourAndHoldUntil(manager::SOUND_POT_BOIL));
    frames(5);
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_BOIL);
    EXPECT_TRUE(k14().boil->started());
}

TEST_F(RecipeK_14Test, VinegarAndStarchChangeNothingInThePan) {
    cookTo("vinegar");
    auto& s = k14();
    auto look = [&] {
        return std::vector<double>{s.tangsuWater->startAlpha(), s.tangsuWater->endAlpha(),
                                   s.tangsuWater->scaleX()};
    };
    const auto before = look();
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "soy"; }, 20));
    EXPECT_EQ(look(), before);
    ASSERT_TRUE(until([&] { return nowAct() == "starch"; }, 20));
    const auto afterSoy = look();
    ASSERT_TRUE(until([&] { return nowAct() == "tangsuMix"; }, 20));
    EXPECT_EQ(look(), afterSoy);
    stopPlayer();
}

// The soy sauce cross-fades the sauce base from its first frame to its second by the share
// poured; once poured the base starts again from the second frame, the third over it unseen.
TEST_F(RecipeK_14Test, TheSoyCrossFadesTheSauceBaseByTheSharePoured) {
    cookTo("soy");
    auto& s = k14();
    auto& base = *s.tangsuWater;
    EXPECT_EQ(base.startCopy()->currentFrame(), 0);
    EXPECT_EQ(base.endCopy()->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(base.endAlpha(), 0);
    play();
    int checked = 0;
    ASSERT_TRUE(until(
        [&] {
            if (nowAct() == "soy" && bar().count() > 0 && bar().count() < bar().total()) {
                const double v = static_cast<double>(bar().count()) / bar().total();
                EXPECT_NEAR(base.endAlpha(), v, 1e-9);
                EXPECT_NEAR(base.startAlpha(), 1 - 0.8 * v, 1e-9);
                ++checked;
            }
            return nowAct() == "starch";
        },
        20));
    stopPlayer();
    EXPECT_GT(checked, 10);
    EXPECT_EQ(base.startCopy()->currentFrame(), 1);
    EXPECT_EQ(base.endCopy()->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(base.startAlpha(), 1);
    EXPECT_DOUBLE_EQ(base.endAlpha(), 0);
}

TEST_F(RecipeK_14Test, EveryLadleMoveOverThePanTicksAndTheSecondStirEndsAtPointNinetyNine) {
    cookTo("tangsuMix2");
    auto& s = k14();
    EXPECT_FALSE(s.tangsu->visible());
    wait(0.4);
    Point at = centre(*s.mix2->tool);
    touch(TouchPhase::Began, at);
    for (int k = 0; k < 100; ++k) {
        at.x += k % 2 ? 1.f : -1.f;  // back and forth: any direction counts
        touch(TouchPhase::Moved, at);
        if (k == 0) {
            EXPECT_FLOAT_EQ(s.tangsu->alpha(), 0.f);
        }
    }
    EXPECT_EQ(s.mix2->ticks(), 100);
    EXPECT_FLOAT_EQ(s.tangsu->alpha(), 0.99f);
    touch(TouchPhase::Moved, {at.x + 400, at.y});  // off the pan and past the total
    EXPECT_EQ(bar().count(), 100);
    touch(TouchPhase::Ended, at);
    ASSERT_TRUE(until([&] { return nowAct() == "sesame"; }, 1));
}

}  // namespace game::testing
