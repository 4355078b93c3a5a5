/*
 * Checks the hand guides of the jar and the lemon, and a bowl left in mid-pour, against the real
 * cook controller. SetUp starts a run of two scripted steps and keeps the first, which becomes the
 * parent of each tool. What a tool reports lands in codes through an Act tied to that step's
 * token.
 */
#include <memory>

#include "engine/anim/WorldClock.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/ani/LemonAni.h"
#include "game/cook/material/GochujangObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

// The tools that need the real controller: its hands, and a screen left in the middle.
class ToolGuidesTest : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        // The game's animation clock, as the running game advances it.
        harness().stage().addEventListener(
            engine::core::Event::ENTER_FRAME,
            [](engine::core::Event&) { engine::anim::WorldClock::shared().advanceElapsed(); });
        start({"A_1", "A_2"});
        wait(0.5);
        step = steps["A_1"];
    }
    cook::Act recorder() {
        // The callback captures the fixture, so it must not run after the fixture has gone.
        return cook::Act([this](int code, double) { codes.push_back(code); }, step->token());
    }
    // Not owned here. SetUp fills it in, and recorder() reads its token, so no Act can be made
    // earlier.
    ScriptedStep* step = nullptr;
    std::vector<int> codes;
};

TEST_F(ToolGuidesTest, TheJarShowsTheDragHandOnTheSpoonWhenItIsLoaded) {
    auto jar = step->addChild(std::make_shared<cook::GochujangObj>(&cook(), recorder()));
    jar->init();
    jar->setPosition(350, 350);  // placed right after init
    wait(1.55);
    auto* hand = cook().dragGuide();
    ASSERT_TRUE(hand->visible());
    // The hand stands at the jar's place plus (55, 15): 350 gives 405 and 365. The jar was moved
    // after init, so a place worked out during init would be wrong.
    EXPECT_NEAR(hand->x(), 405, 1e-3);
    EXPECT_NEAR(hand->y(), 365, 1e-3);
    harness().down(405, 365);
    EXPECT_FALSE(hand->visible());
    harness().move(300, 480);
    harness().up(300, 480);
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_FALSE(hand->visible());
}

TEST_F(ToolGuidesTest, TheLemonShowsTheTapHandAfterItsEntrance) {
    auto lemon = step->addChild(std::make_shared<cook::LemonAni>(&cook(), recorder()));
    lemon->setPosition(300, 380);
    lemon->init();
    EXPECT_FALSE(cook().touchGuide()->visible());
    wait(0.6);
    EXPECT_TRUE(lemon->touchFlag());
    EXPECT_NE(lemon->armature(), nullptr);
    auto* hand = cook().touchGuide();
    ASSERT_TRUE(hand->visible());
    // The offset from the lemon at (300, 380) is (20, -80).
    EXPECT_NEAR(hand->x(), 320, 1e-3);
    EXPECT_NEAR(hand->y(), 300, 1e-3);
    harness().tap(300, 380);
    EXPECT_FALSE(hand->visible());
}

TEST_F(ToolGuidesTest, LeavingTheScreenMidPourCallsNothingMore) {
    auto bowl = step->addChild(std::make_shared<cook::LiquidBowlObj>(
        &cook(), recorder(), custom::ColorConst::BROWN, cook::LiquidBowlObj::C_BOWL, "walnutBowl",
        "walnutLiquid"));
    bowl->setPosition(240, 420);
    bowl->init(0.5, manager::SOUND_DOUGH_MIX_HIGH);
    wait(0.35);
    harness().down(240, 420);
    harness().move(240, 340);
    frames(30);
    ASSERT_FALSE(codes.empty());
    // Taken before the screen goes, so that the 200 frames and the late release below can be seen
    // to add nothing.
    size_t seen = codes.size();
    cook().disposeTemporarily();  // the back button: the step and its tools go at once
    bowl->destroy();
    frames(200);
    harness().up(240, 340);
    EXPECT_EQ(codes.size(), seen);
}

}  // namespace game::testing
