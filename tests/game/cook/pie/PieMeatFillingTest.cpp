// The meat pie's press machine and frying pan: the presses and cuts, the finger carried over
// from a press into the cut, the pan's guide after a miss and the filling's last look.
#include "engine/core/Juggler.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/pie/PieFillingFixture.h"

namespace game::testing {

using cook::RecipeL_15;
using cook::RecipeL_16;

class PieMeatFillingTest : public PieFillingFixture {
  protected:
    // The button's middle on the stage.
    static constexpr float BX = 320, BY = 515;
    void dropMeat() {
        ASSERT_TRUE(reach("mat", 5));
        drag(400, 280, 250, 450);
    }
    // Holds the button down until the strand is out (the finger stays down).
    void holdUntilPressed(RecipeL_15& s) {
        harness().down(BX, BY);
        ASSERT_TRUE(until([&] { return s.push->done(); }, 10));
    }
    double guideDeg() {
        double d = cook().dragGuide()->rotation() * 180 / 3.14159265358979323846;
        return d < 0 ? d + 360 : d;
    }
};

// Holding the button until the strand is out ends the press; the cut then starts and the same
// finger, still down, cuts with a move down across the line. Its release after that is no
// release of the button: the machine's end sound does not play.
TEST_F(PieMeatFillingTest, FingerStillDownFromThePressCutsTheStrand) {
    cookPie(5, {"L_15", "L_4"});
    auto& s = step<RecipeL_15>("L_15");
    dropMeat();
    EXPECT_TRUE(s.hopper->visible());
    ASSERT_TRUE(reach("push", 5));
    holdUntilPressed(s);
    ASSERT_TRUE(until([&] { return nowAct() == "cut"; }, 2));
    wait(0.1);
    EXPECT_TRUE(s.cutLine->visible());
    // Across onto the upright line without going down, then down along it: the cut.
    harness().move(130, 515);
    EXPECT_FALSE(s.cut->done());
    harness().move(130, 533);
    EXPECT_TRUE(s.cut->done());
    EXPECT_FALSE(s.cutLine->visible());
    harness().up(130, 533);
    EXPECT_EQ(sounds("SOUND_NOODLE_MACHINE_END"), 0);
    ASSERT_TRUE(until([&] { return s.idx() == 1; }, 2));
    EXPECT_TRUE(s.portions[0]->visible());
}

// Three presses and three cuts: the portions at y 655, 680 and 705 in that order, the hopper
// 90 down. A release before the strand is out pauses it with the end sound; a move that is
// not down by more than 5, or lies off the line, does not cut.
TEST_F(PieMeatFillingTest, ThreePressesAndCutsFillTheDish) {
    cookPie(5, {"L_15", "L_4"});
    auto& s = step<RecipeL_15>("L_15");
    dropMeat();
    for (int round = 0; round < RecipeL_15::PORTIONS; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(reach("push", 5));
        if (round == 0) {
            harness().down(BX, BY);
            wait(0.2);
            harness().up(BX, BY);
            EXPECT_EQ(sounds("SOUND_NOODLE_MACHINE_END"), 1);
            EXPECT_EQ(nowAct(), "push");
            EXPECT_EQ(s.button->currentFrame(), 0);
        }
        holdUntilPressed(s);
        harness().up(BX, BY);
        ASSERT_TRUE(reach("cut", 3));
        harness().down(400, 200);
        harness().move(160, 519);  // far down, but beside the line
        EXPECT_FALSE(s.cut->done());
        harness().move(130, 524);  // onto the line, down by 5 only
        EXPECT_FALSE(s.cut->done());
        harness().move(130, 530);
        EXPECT_TRUE(s.cut->done());
        harness().up(130, 530);
        ASSERT_TRUE(until([&] { return s.idx() == round + 1; }, 2));
    }
    ASSERT_TRUE(until([&] { return running("L_4"); }, 5));
    for (int i = 0; i < RecipeL_15::PORTIONS; ++i) {
        EXPECT_TRUE(s.portions[static_cast<size_t>(i)]->visible());
        EXPECT_FLOAT_EQ(s.portions[static_cast<size_t>(i)]->y(), 655.f + 25.f * i);
    }
    EXPECT_FLOAT_EQ(s.hopperMeat->y(), 90);
}

// The guide-following player presses, cuts and fries the meat pie's filling to its end.
TEST_F(PieMeatFillingTest, GuidePlayerCooksThePressAndThePan) {
    cookPie(5, {"L_15", "L_16", "L_6"});
    play();
    ASSERT_TRUE(until([&] { return running("L_6"); }, 120));
    EXPECT_EQ(playerResult, "");
    auto& p = step<RecipeL_16>("L_16");
    EXPECT_FLOAT_EQ(p.meatMix->alpha(), 0.99f);
    for (auto* under : {p.garlic.get(), p.meat.get(), p.onion.get(), p.oyster.get(), p.salt.get()})
        EXPECT_TRUE(under->visible());
    EXPECT_EQ(p.mix->ticks(), RecipeL_16::TOTAL_BAR);
}

// The pan: a missed ingredient's guide moves to (290,430) and stays there; the next
// ingredient's guide starts again at (340,430). The sizzle starts with the first hit only.
TEST_F(PieMeatFillingTest, PanGuideMovesAfterAMissAndComesBackForTheNextItem) {
    cookPie(5, {"L_16", "L_6"});
    auto& s = step<RecipeL_16>("L_16");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "addMat"; }, 30));
    stopPlayer();
    wait(0.7);
    EXPECT_FLOAT_EQ(cook().dragGuide()->x(), 340);
    for (int miss = 0; miss < 2; ++miss) {
        drag(400, 350, 60, 760);
        EXPECT_FLOAT_EQ(cook().dragGuide()->x(), 290);
        EXPECT_FLOAT_EQ(cook().dragGuide()->y(), 430);
        EXPECT_FLOAT_EQ(s.vMat[0]->x(), 400);
    }
    drag(400, 350, 240, 495);
    EXPECT_TRUE(s.garlic->visible());
    EXPECT_EQ(cook().soundClass(), manager::SOUND_FRYPAN_OIL1);
    ASSERT_TRUE(until([&] { return s.vMat[1]->visible(); }, 2));
    wait(0.6);
    EXPECT_FLOAT_EQ(cook().dragGuide()->x(), 340);
    EXPECT_NEAR(guideDeg(), 145, 0.01);
}

}  // namespace game::testing
