// The pots whose drops are judged at the finger, not at the item: the snack shop's pot (F_4)
// and the cutlet's curry pot (H_7). An item held by its right edge and let go with the finger
// just right of the pot misses although its centre is over the pot, and goes to (414,354),
// where a second miss leaves it; held by its left edge with the finger just inside the pot it
// lands although its centre is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/cook/Recipe_F/RecipeF_4.h"
#include "game/cook/Recipe_H/RecipeH_7.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::DisplayObject;
using engine::display::TouchPhase;

struct FingerDrop {
    const char* name;
    int shop, menu;
    std::vector<std::string> steps;
    // The item offered first, the pot's picture and what the item becomes in the pot.
    std::function<DisplayObject*(cook::RecipeStep&)> item, pot, inPot;
};

class FingerDropTest : public BurgerFixture, public ::testing::WithParamInterface<FingerDrop> {
  protected:
    void touch(TouchPhase p, Point at) {
        harness().app().touch(p, at.x, at.y);
        frames(1);
    }
};

TEST_P(FingerDropTest, ThePotTakesWhatTheFingerLetsGoOverIt) {
    const auto& c = GetParam();
    list = c.steps;
    manager::ShopMgr::getInstance().nowShopId = c.shop;
    manager::ShopMgr::getInstance().nowMenuId = c.menu;
    screen().initialize();
    play();
    const auto& name = c.steps.front();
    ASSERT_TRUE(until([&] { return running(name) && nowAct() == "addMat"; }, 60))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    wait(0.4);
    auto& s = *now();
    auto& item = *c.item(s);
    const auto pot = c.pot(s)->getBounds(nullptr);
    const float midY = pot.y + pot.height / 2;
    auto centre = [&] { return cook::kit::KitStep::stagePos(item); };
    // Takes the item `dx` from its centre and lets go with the finger at (x, midY); where its
    // centre was at the release.
    auto dropAt = [&](float dx, float x) {
        const auto at = centre();
        const Point from{at.x + dx, at.y};
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, {(from.x + x) / 2, (from.y + midY) / 2});
        touch(TouchPhase::Moved, {x, midY});
        const Point held = centre();
        touch(TouchPhase::Ended, {x, midY});
        return held;
    };
    const auto r = item.getBounds(nullptr);
    ASSERT_GT(r.width / 2, 8.f);
    const Point over = dropAt(r.width / 2 - 2, pot.x + pot.width + 3);
    EXPECT_LT(over.x, pot.x + pot.width);  // its centre over the pot
    wait(0.2);
    EXPECT_TRUE(item.visible());
    EXPECT_FLOAT_EQ(item.x(), 414);
    EXPECT_FLOAT_EQ(item.y(), 354);
    dropAt(0, 470);
    wait(0.2);
    EXPECT_TRUE(item.visible());
    EXPECT_FLOAT_EQ(item.x(), 414);
    EXPECT_FLOAT_EQ(item.y(), 354);
    EXPECT_FALSE(c.inPot(s)->visible());
    const Point beside = dropAt(-(r.width / 2 - 2), pot.x + pot.width - 3);
    EXPECT_GT(beside.x, pot.x + pot.width);  // its centre beside the pot
    EXPECT_FALSE(item.visible());
    EXPECT_TRUE(c.inPot(s)->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Pots, FingerDropTest,
    ::testing::Values(
        FingerDrop{
            "snackEgg",
            5,
            0,
            {"F_4", "F_5"},
            [](cook::RecipeStep& s) { return dynamic_cast<cook::RecipeF_4&>(s).vMat[0].get(); },
            [](cook::RecipeStep& s) { return dynamic_cast<cook::RecipeF_4&>(s).potB.get(); },
            [](cook::RecipeStep& s) { return dynamic_cast<cook::RecipeF_4&>(s).vInPot[0].get(); }},
        FingerDrop{
            "curryOnion",
            7,
            1,
            {"H_7", "H_2"},
            [](cook::RecipeStep& s) { return dynamic_cast<cook::RecipeH_7&>(s).vMat[0].get(); },
            [](cook::RecipeStep& s) { return dynamic_cast<cook::RecipeH_7&>(s).vessel.get(); },
            [](cook::RecipeStep& s) { return dynamic_cast<cook::RecipeH_7&>(s).onion.get(); }}),
    [](const ::testing::TestParamInfo<FingerDrop>& i) { return std::string(i.param.name); });

}  // namespace game::testing
