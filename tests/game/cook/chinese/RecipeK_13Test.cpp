// The deep fry of the pork: the eight pieces' places, the batch lifted as one, and the frying
// loop stopped only while the batch is held.
#include <gtest/gtest.h>

#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_K/RecipeK_13.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

using cook::RecipeK_13;
using engine::display::TouchPhase;

TEST(RecipeK_13Tables, TheEightPiecesLieWhereTheRecipePutsThem) {
    const float places[][3] = {{218, 429, -24}, {159, 499, -13}, {177, 458, 6},  {301, 527, -13},
                               {246, 490, 5},   {307, 438, -9},  {324, 475, 23}, {202, 535, 28}};
    for (int i = 0; i < RecipeK_13::PIECES; ++i) {
        const auto& p = RecipeK_13::places()[static_cast<size_t>(i)];
        EXPECT_EQ(p.x, places[i][0]) << i;
        EXPECT_EQ(p.y, places[i][1]) << i;
        EXPECT_EQ(p.deg, places[i][2]) << i;
    }
    EXPECT_EQ(RecipeK_13::bubble("ko"), "바삭바삭\n맛있게\n튀겨보자.");
    EXPECT_EQ(RecipeK_13::bubble("en"), "Let's fry it.");
    EXPECT_EQ(RecipeK_13::bubble("ja"), "カリカリに揚げてみよう.");
}

class RecipeK_13Test : public ChineseWokFixture {
  protected:
    RecipeK_13& k13() { return step<RecipeK_13>("K_13"); }
};

TEST_F(RecipeK_13Test, TheFireComesFirstAndTheOilOneAndAHalfSecondsAfterTheTap) {
    cookChinese(2, {"K_13", "K_14"});
    ASSERT_TRUE(until([&] { return nowAct() == "fire"; }, 2));
    auto& s = k13();
    EXPECT_FALSE(s.oil->visible());
    wait(0.35);
    tap(centre(*s.fireBtn));
    wait(1.4);
    EXPECT_EQ(nowAct(), "fire");
    wait(0.15);
    EXPECT_EQ(nowAct(), "oil");
    EXPECT_NE(cook().soundClass(), manager::SOUND_POT_BOIL);  // nothing boils on the fire alone
}

// The oil grows with the pour to 1.4 times its picture, at (240,520).
TEST_F(RecipeK_13Test, TheOilGrowsWithThePourToOnePointFourTimesItsPicture) {
    cookChinese(2, {"K_13", "K_14"});
    ASSERT_TRUE(cookedTo("K_13", "oil"));
    auto& s = k13();
    EXPECT_FALSE(s.oil->visible());
    EXPECT_FLOAT_EQ(s.oil->x(), 240);
    EXPECT_FLOAT_EQ(s.oil->y(), 520);
    play();
    int checked = 0;
    ASSERT_TRUE(until(
        [&] {
            if (nowAct() == "oil" && bar().count() > 0 && bar().count() < bar().total()) {
                EXPECT_TRUE(s.oil->visible());
                EXPECT_NEAR(s.oil->scaleX(), 1.4 * bar().count() / bar().total(), 1e-5);
                EXPECT_FLOAT_EQ(s.oil->scaleY(), s.oil->scaleX());
                ++checked;
            }
            return nowAct() == "addMat";
        },
        20));
    stopPlayer();
    EXPECT_GT(checked, 10);
    EXPECT_FLOAT_EQ(s.oil->scaleX(), 1.4f);
    EXPECT_FLOAT_EQ(s.oil->scaleY(), 1.4f);
}

TEST_F(RecipeK_13Test, HoldingTheBatchStopsOnlyTheFryingAndAMissStartsItAgain) {
    cookChinese(2, {"K_13", "K_14"});
    ASSERT_TRUE(cookedTo("K_13", "removeMat"));
    auto& s = k13();
    for (auto& f : s.vFryMeat) EXPECT_TRUE(f->visible());
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_OIL1);
    const size_t loops = cook().keptChannels();
    touch(TouchPhase::Began, {240, 470});
    EXPECT_FALSE(s.piece->visible());  // all eight at once
    EXPECT_TRUE(s.batch->visible());
    EXPECT_EQ(s.batch->currentFrame(), 1);
    EXPECT_EQ(cook().soundClass(), "");    // the frying loop stopped; the heating goes on
    touch(TouchPhase::Ended, {240, 470});  // x 240: a miss
    EXPECT_TRUE(s.piece->visible());
    EXPECT_FALSE(s.batch->visible());
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_OIL1);
    EXPECT_EQ(cook().keptChannels(), loops + 1);
    // Down on the pan left of x 120 and up without a move: already out.
    touch(TouchPhase::Began, {110, 470});
    touch(TouchPhase::Ended, {110, 470});
    EXPECT_FALSE(s.piece->visible());
    ASSERT_TRUE(until([&] { return cook().state() == cook::CookObj::State::Clearing; }, 2));
}

}  // namespace game::testing
