// The pumpkin steamed and blended, and the walnut filling's two stirs.
#include <cmath>

#include "game/cook/ProgressObj.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/pie/PieFillingFixture.h"

namespace game::testing {

using cook::RecipeL_11;
using cook::RecipeL_12;
using cook::RecipeL_14;

class PiePumpkinWalnutTest : public PieFillingFixture {};

// The steamer: a drop beside it sends the pumpkin back to (400,354) with the guide at
// (340,430); the steaming fills the bar in about 100 frames; the step clears 1 s after the
// lid is lifted.
TEST_F(PiePumpkinWalnutTest, SteamerTakesThePumpkinAndClearsAfterTheLidLifts) {
    cookPie(4, {"L_12", "L_13"});
    auto& s = step<RecipeL_12>("L_12");
    ASSERT_TRUE(reach("addMat", 5));
    drag(400, 354, 60, 760);
    EXPECT_FLOAT_EQ(s.pumpkin->x(), 400);
    EXPECT_FLOAT_EQ(s.pumpkin->y(), 354);
    EXPECT_TRUE(cook().dragGuide()->visible());
    EXPECT_FLOAT_EQ(cook().dragGuide()->x(), 340);
    drag(400, 354, 240, 470);
    EXPECT_TRUE(s.food->visible());
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "roast"; }, 20));
    int frames0 = 0;
    while (nowAct() == "roast" && frames0 < 400) {
        frames(1);
        ++frames0;
    }
    EXPECT_GE(frames0, 95);
    EXPECT_LE(frames0, 140);
    ASSERT_TRUE(until([&] { return nowAct() == "open"; }, 5));
    stopPlayer();
    wait(0.6);
    // Up by 5 only: the lid stays.
    harness().down(240, 470);
    harness().move(240, 465);
    EXPECT_EQ(nowAct(), "open");
    harness().move(240, 450);
    harness().up(240, 450);
    EXPECT_FALSE(until([&] { return !running("L_12"); }, 0.9));
    EXPECT_TRUE(until([&] { return !running("L_12"); }, 0.3));
}

// The blender: the smallest move up anywhere opens the lid, the smallest move right closes
// it; blending needs 300 moves, counted across touches; more moves after that count nothing.
TEST_F(PiePumpkinWalnutTest, BlenderNeedsThreeHundredMovesAcrossTouches) {
    cookPie(4, {"L_14", "L_6"});
    auto& s = step<RecipeL_14>("L_14");
    ASSERT_TRUE(reach("open", 5));
    harness().down(60, 700);
    harness().move(60, 701);  // down: nothing
    EXPECT_EQ(nowAct(), "open");
    harness().move(60, 700.5f);
    harness().up(60, 700.5f);
    wait(0.4);
    EXPECT_NEAR(s.handleSp->rotation(), -110 * 3.14159265 / 180, 1e-4);
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "close"; }, 90));
    stopPlayer();
    wait(0.6);
    harness().down(400, 100);
    harness().move(399, 100);  // left: nothing
    EXPECT_EQ(nowAct(), "close");
    harness().move(399.5f, 100);
    harness().up(399.5f, 100);
    wait(0.4);
    EXPECT_NEAR(s.handleSp->rotation(), 0, 1e-4);
    ASSERT_TRUE(reach("mix", 2));
    const int crankFrames = s.crank->numFrames();
    int moves = 0;
    for (int touch = 0; touch < 3; ++touch) {
        harness().down(100, 200);
        for (int i = 0; i < 100; ++i, ++moves) harness().move(100.f + (i % 2) * 20, 200);
        if (touch < 2) {
            EXPECT_EQ(s.blend->ticks(), moves / 3);
            EXPECT_EQ(s.crank->currentFrame(), (moves / 3) % crankFrames);
            EXPECT_TRUE(s.blade->isPlaying());
        }
        harness().up(100, 200);
    }
    EXPECT_EQ(s.blend->ticks(), RecipeL_14::TOTAL_BAR);
    EXPECT_EQ(bar().count(), RecipeL_14::TOTAL_BAR);
    EXPECT_FLOAT_EQ(s.mix->alpha(), 1);
    EXPECT_FLOAT_EQ(s.contents->alpha(), 0);
    wait(0.4);
    EXPECT_FALSE(s.blade->isPlaying());
    EXPECT_FALSE(s.mix->isPlaying());
    EXPECT_TRUE(until([&] { return !running("L_14"); }, 1.2));
}

// The walnut filling: a drop beside the bowl sends the walnuts back to (400,380); each stir
// needs exactly 200 ticks, ends with its layer at 0.995 and the contents straight.
TEST_F(PiePumpkinWalnutTest, WalnutStirsEndStraightAtTheirLastOpacity) {
    cookPie(1, {"L_11", "L_6"});
    auto& s = step<RecipeL_11>("L_11");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "cinnamon"; }, 120));
    EXPECT_EQ(s.sugarMix->ticks(), RecipeL_11::TOTAL_BAR);
    EXPECT_FLOAT_EQ(s.dough->alpha(), 0.995f);
    EXPECT_FLOAT_EQ(s.contents->rotation(), 0);
    ASSERT_TRUE(until([&] { return nowAct() == "addMat"; }, 30));
    stopPlayer();
    wait(0.8);
    drag(400, 380, 60, 760);
    EXPECT_FLOAT_EQ(s.walnutItem->x(), 400);
    EXPECT_FLOAT_EQ(s.walnutItem->y(), 380);
    play();
    ASSERT_TRUE(until([&] { return running("L_6"); }, 120));
    EXPECT_EQ(playerResult, "");
    EXPECT_EQ(s.walnutStir->ticks(), RecipeL_11::TOTAL_BAR);
    EXPECT_FLOAT_EQ(s.walnutMix->alpha(), 0.995f);
    EXPECT_FLOAT_EQ(s.contents->rotation(), 0);
    // The sweet mixture stays under the cinnamon, the walnuts and the filling.
    EXPECT_FLOAT_EQ(s.dough->alpha(), 0.995f);
    EXPECT_LT(s.contents->getChildIndex(s.dough.get()), s.contents->getChildIndex(s.walnut.get()));
}

}  // namespace game::testing

namespace game::testing {

// The steamer's lid keeps what it covers out of sight: from the lid's landing to its lift, no
// part of the steamed pumpkin shows beyond the lid, and the pumpkin is back in sight as the
// lid lifts off it.
TEST_F(PiePumpkinWalnutTest, TheSteamersLidCoversThePumpkin) {
    cookPie(4, {"L_12", "L_13"});
    auto& s = step<RecipeL_12>("L_12");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "close"; }, 20));
    wait(0.35);  // the lid's drop
    int looked = 0;
    while (running("L_12") && nowAct() != "open" && looked < 2000) {
        ++looked;
        const auto lid = s.lid->getBounds(nullptr);
        if (s.sPotato->visible() && s.food->visible()) {
            const auto seen = s.sPotato->getBounds(nullptr);
            constexpr float SLACK = 6;
            ASSERT_TRUE(seen.x >= lid.x - SLACK && seen.y >= lid.y - SLACK &&
                        seen.x + seen.width <= lid.x + lid.width + SLACK &&
                        seen.y + seen.height <= lid.y + lid.height + SLACK)
                << "in '" << nowAct() << "' the pumpkin (" << seen.x << "," << seen.y << " "
                << seen.width << " x " << seen.height << ") shows beyond the lid (" << lid.x << ","
                << lid.y << " " << lid.width << " x " << lid.height << ")";
        }
        frames(1);
    }
    ASSERT_EQ(nowAct(), "open");
    EXPECT_TRUE(until([&] { return s.lid->alpha() < 1 && s.sPotato->visible(); }, 10))
        << "the pumpkin is not seen as the lid lifts";
    stopPlayer();
}

}  // namespace game::testing
