// The griddle's turner and the gridiron's fire button show a new player what to do until it
// is done.
#include <gtest/gtest.h>

#include "game/cook/CookObj.h"
#include "game/cook/Recipe_E/RecipeE_1.h"
#include "game/cook/Recipe_E/RecipeE_2.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::display::TouchPhase;

class GriddleGuideTest : public BurgerFixture {};

TEST_F(GriddleGuideTest, TheTurnersGuideStaysUntilTheBunIsToasted) {
    cookSteps(0, {"E_1", "E_12"});
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "roastT"; }, 60)) << playerResult;
    stopPlayer();
    wait(0.4);  // the turner slides in and takes touches
    auto& e1 = step<cook::RecipeE_1>("E_1");
    auto* guide = cook().rotGuide();
    ASSERT_TRUE(guide->visible());
    auto tip = cook::kit::KitStep::stagePos(*e1.turner);
    harness().down(tip.x, tip.y);
    EXPECT_TRUE(guide->visible());  // a touch-down is not the stirring it asks for
    for (int i = 0; i < 10; ++i) harness().move(tip.x - 4.f * i, tip.y + 4.f * i);
    EXPECT_TRUE(guide->visible());
    harness().up(tip.x - 36, tip.y + 36);
    EXPECT_TRUE(guide->visible());
    // A push that brings the paddle against the bun counts, though the bun gives way.
    auto& piece = *e1.pieces[0];
    auto r = piece.getBounds(nullptr);
    const int before = bar().count();
    tip = cook::kit::KitStep::stagePos(*e1.turner);
    harness().down(tip.x, tip.y);
    const float tx = r.x + r.width + 20, ty = r.y + r.height / 2;  // the paddle's reach
    harness().move(tx, ty);
    harness().up(tx, ty);
    EXPECT_EQ(bar().count(), before + 1);
    // The player stirs it done; the guide goes with the last hit.
    play();
    ASSERT_TRUE(until([&] { return nowAct() != "roastT"; }, 60)) << playerResult;
    EXPECT_FALSE(guide->visible());
}

TEST_F(GriddleGuideTest, TheGridironsFireButtonShowsTheTapHandUntilTapped) {
    cookSteps(0, {"E_2", "E_12"});
    // "fire": the button pops in and takes taps 0.3 s later, with the hand over it.
    auto* hand = cook().touchGuide();
    ASSERT_TRUE(until([&] { return hand->visible(); }, 2));
    EXPECT_TRUE(step<cook::RecipeE_2>("E_2").fireBtn->enabled());
    EXPECT_FLOAT_EQ(hand->x(), 420);
    EXPECT_FLOAT_EQ(hand->y(), 400);
    harness().tap(420, 400);
    EXPECT_FALSE(hand->visible());
    EXPECT_TRUE(step<cook::RecipeE_2>("E_2").flame->visible());
}

}  // namespace game::testing
