// The bowl and the pot the poured fillings come from: the filling lies inside the vessel.
#include <gtest/gtest.h>

#include <string>

#include "game/cook/kit/GuidedTool.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

class PieLooksPourTest : public PieFixture {};

// Within the vessel's own pictures: the filling lies across the back, no wider than it, and
// starts below the back's top; the front's top edge lies below the filling's top, so some of
// the filling shows over it.
TEST_F(PieLooksPourTest, ThePouredFillingLiesInsideItsBowlOrPot) {
    struct Case {
        int menu;
        const char* act;
    };
    for (const Case c : {Case{1, "walnut"}, Case{2, "cherry"}, Case{3, "lemon"}}) {
        SCOPED_TRACE(c.act);
        cookPie(c.menu, {"L_6", "L_8"});
        auto& s = step<cook::RecipeL_6>("L_6");
        play();
        ASSERT_TRUE(until([&] { return nowAct() == c.act; }, 10));
        stopPlayer();
        wait(0.5);
        auto* action = c.menu == 1 ? s.walnut.get() : c.menu == 2 ? s.cherry.get() : s.lemon.get();
        auto* guided = dynamic_cast<cook::kit::GuidedTool*>(action->tool());
        ASSERT_NE(guided, nullptr);
        auto* bowl = dynamic_cast<cook::LiquidBowlObj*>(guided->tool());
        ASSERT_NE(bowl, nullptr);
        auto* body = bowl->bodySp();
        ASSERT_EQ(body->numChildren(), 3);
        const auto back = body->children()[0]->getBounds(body);
        const auto filling = bowl->mat()->getBounds(body);
        const auto front = body->children()[2]->getBounds(body);
        EXPECT_GE(filling.left(), back.left());
        EXPECT_LE(filling.right(), back.right());
        EXPECT_GT(filling.top(), back.top());
        EXPECT_LE(filling.bottom(), back.bottom());
        EXPECT_GT(front.top(), filling.top());
        cook().disposeTemporarily();
        frames(1);
    }
}

}  // namespace game::testing
