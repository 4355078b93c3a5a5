// The cake shop's batter, tin, ovens and cooler run by the real controller.
#include "engine/core/Juggler.h"
#include "game/cook/Recipe_J/RecipeJ.h"
#include "tests/game/cook/cupcake/CupcakeFixture.h"

namespace game::testing {

using State = cook::CookObj::State;

namespace {
constexpr int SHOP = 9;
}

class CakeBatterOvenTest : public CupcakeFixture {
  protected:
    // The action list as it stands, the running action first.
    std::vector<std::string> listOf(const cook::kit::KitStep& s) {
        std::vector<std::string> out;
        if (!s.nowAct().empty()) out.push_back(s.nowAct());
        for (const auto& a : const_cast<cook::kit::KitStep&>(s).actions()) out.push_back(a);
        return out;
    }
};

// Menu 4 makes the ice-cream base with two eggs, every other menu the sponge batter with one.
TEST_F(CakeBatterOvenTest, EachMenuHasItsRecipeAndEggs) {
    const std::vector<std::string> sponge = {"powder", "milk", "sugar",    "baking",
                                             "butter", "egg",  "powderMix"};
    const std::vector<std::string> ice = {"milk2", "cream", "sugar2", "egg", "icecreamMix"};
    for (int m = 0; m < 6; ++m) {
        SCOPED_TRACE(m);
        runReal(SHOP, {"J_1"}, m);
        auto& bowl = now<cook::RecipeJ_1>();
        EXPECT_EQ(listOf(bowl), m == 4 ? ice : sponge);
        EXPECT_EQ(bowl.eggTotal(), m == 4 ? 2 : 1);
        cook().disposeTemporarily();
        frames(1);
    }
}

// Every menu has its bubble in every language; the Japanese batter bubble is written for the
// five batter menus alike.
TEST_F(CakeBatterOvenTest, TheBubbleOfEveryMenuInEveryLanguage) {
    using cook::RecipeJ_1;
    for (int m : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(RecipeJ_1::bubble(m, "ko"), "반죽을\n해보자.");
        EXPECT_EQ(RecipeJ_1::bubble(m, "en"), "Let's make\n a dough.");
        EXPECT_EQ(RecipeJ_1::bubble(m, "ja"), RecipeJ_1::bubble(0, "ja"));
        EXPECT_FALSE(RecipeJ_1::bubble(m, "ja").empty());
        EXPECT_NE(RecipeJ_1::bubble(m, "ja"), RecipeJ_1::bubble(4, "ja"));
    }
    EXPECT_EQ(RecipeJ_1::bubble(4, "ko"), "아이스크림을\n만들자.");
    EXPECT_EQ(RecipeJ_1::bubble(4, "en"), "Let's make\n ice cream.");
    EXPECT_EQ(RecipeJ_1::bubble(4, "ja"), "アイスクリームを作ろう.");
}

// The second egg of the ice-cream base lands at (18,-40) in the bowl, after the first.
TEST_F(CakeBatterOvenTest, TheIceCreamBaseTakesTwoEggs) {
    runReal(SHOP, {"J_1"}, 4);
    auto& bowl = now<cook::RecipeJ_1>();
    wait(0.6);
    for (const char* a : {"milk2", "cream", "sugar2"}) {
        ASSERT_EQ(bowl.nowAct(), a);
        bowl.act(0, 1);
        bowl.act(1);
        wait(0.6);
    }
    ASSERT_EQ(bowl.nowAct(), "egg");
    bowl.act();
    EXPECT_TRUE(bowl.vEgg[0]->visible());
    EXPECT_FALSE(bowl.vEgg[1]->visible());
    wait(0.6);
    ASSERT_EQ(bowl.nowAct(), "egg");
    bowl.act();
    EXPECT_TRUE(bowl.vEgg[1]->visible());
    EXPECT_EQ(engine::Point(bowl.vEgg[1]->x(), bowl.vEgg[1]->y()), engine::Point(18, -40));
    // The layers stack in the order they came.
    EXPECT_GT(bowl.contents->getChildIndex(bowl.vEgg[1].get()),
              bowl.contents->getChildIndex(bowl.vEgg[0].get()));
    EXPECT_GT(bowl.contents->getChildIndex(bowl.vEgg[0].get()),
              bowl.contents->getChildIndex(bowl.vSugar2.get()));
    wait(0.6);
    EXPECT_EQ(bowl.nowAct(), "icecreamMix");
}

// The batter's whisking: the flour fades a 200th a tick and is gone at the 200th, the mix
// stands at 199/200 then, and the step clears.
TEST_F(CakeBatterOvenTest, WhiskingFadesTheFlourIntoTheBatter) {
    runReal(SHOP, {"J_1", "J_2"}, 1);
    auto& bowl = now<cook::RecipeJ_1>();
    bowl.actions() = {"powderMix"};
    bowl.vPowder->setVisible(true);
    wait(0.5 + 0.4);
    ASSERT_EQ(bowl.nowAct(), "powderMix");
    auto at = cook::kit::KitStep::stagePos(*bowl.mix->tool);
    circle({at.x, at.y - 80}, at, {240, 500}, 60);
    int ticks = bowl.mix->ticks();
    EXPECT_GT(ticks, 40);
    EXPECT_NEAR(bowl.vPowder->alpha(), 1.f - static_cast<float>(ticks) / 200, 1e-5);
    EXPECT_NEAR(bowl.vPowderMix->alpha(), static_cast<float>(ticks - 1) / 200, 1e-5);
    harness().up(0, 0);
    at = cook::kit::KitStep::stagePos(*bowl.mix->tool);
    circle({at.x, at.y - 80}, at, {240, 500}, 260);
    harness().up(0, 0);
    EXPECT_EQ(bowl.mix->ticks(), 200);
    EXPECT_NEAR(bowl.vPowder->alpha(), 0.f, 1e-5);
    EXPECT_NEAR(bowl.vPowderMix->alpha(), 199.f / 200, 1e-5);
    // Cleared: the tin follows.
    wait(3.5);
    ASSERT_NE(cook().nowScene(), nullptr);
    EXPECT_EQ(cook().nowScene()->stepName(), "J_2");
}

// The tin and batter frames of each menu; menu 4 fills the ice cream instead. The pour ends
// the step 0.5 s after the bowl's last report.
TEST_F(CakeBatterOvenTest, TheTinOfEachMenuFillsAsTheBowlEmpties) {
    struct Case {
        int menu, tin, batter;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, 0}, {1, 1, 2}, {2, 2, 4}, {3, 0, 0}, {4, 1, -1}, {5, 2, 4}}) {
        SCOPED_TRACE(c.menu);
        runReal(SHOP, {"J_2", "J_3"}, c.menu);
        auto& tin = now<cook::RecipeJ_2>();
        EXPECT_EQ(tin.tin->currentFrame(), c.tin);
        EXPECT_EQ(tin.rim->currentFrame(), c.tin);
        if (c.batter >= 0) {
            EXPECT_EQ(tin.dough->currentFrame(), c.batter);
        }
        auto* fill = c.batter >= 0 ? static_cast<engine::display::DisplayObject*>(tin.dough.get())
                                   : tin.iceCream.get();
        auto* other = c.batter >= 0
                          ? static_cast<engine::display::DisplayObject*>(tin.iceCream.get())
                          : tin.dough.get();
        wait(0.6);
        EXPECT_FALSE(fill->visible());
        tin.act(0, 0.5);
        EXPECT_TRUE(fill->visible());
        EXPECT_FLOAT_EQ(fill->scaleX(), 0.5f);
        EXPECT_FLOAT_EQ(fill->scaleY(), 0.5f);
        tin.act(0, 1);
        EXPECT_FLOAT_EQ(fill->scaleX(), 1.f);
        EXPECT_FALSE(other->visible());
        tin.act(1);
        wait(0.45);
        EXPECT_EQ(cook().state(), State::Running);
        wait(0.1);
        EXPECT_EQ(cook().state(), State::Clearing);
        cook().disposeTemporarily();
        frames(1);
    }
}

// J_3 bakes each menu's batter to its next frame, J_10 roasts its six potatoes, both as "open"
// starts, before the door is swiped; the steam comes with the swipe; nothing changes during
// the countdown.
TEST_F(CakeBatterOvenTest, OvensBakeTheirDishAsOpenStarts) {
    struct Case {
        const char* step;
        int menu, tin, raw;
    };
    for (const Case& c : std::vector<Case>{{"J_3", 0, 0, 0},
                                           {"J_3", 1, 1, 2},
                                           {"J_3", 2, 2, 4},
                                           {"J_3", 3, 0, 0},
                                           {"J_3", 5, 2, 4},
                                           {"J_10", 3, -1, 0}}) {
        SCOPED_TRACE(std::string(c.step) + " menu " + std::to_string(c.menu));
        runReal(SHOP, {c.step, "J_4"}, c.menu);
        auto& oven = now<cook::kit::OvenWithSteam>();
        auto* j3 = dynamic_cast<cook::RecipeJ_3*>(&oven);
        auto* j10 = dynamic_cast<cook::RecipeJ_10*>(&oven);
        auto look = [&] {
            std::vector<int> f;
            if (j3) f = {j3->tin.back->currentFrame(), j3->tin.dough->currentFrame()};
            if (j10)
                for (auto& p : j10->potatoes) f.push_back(p->currentFrame());
            return f;
        };
        const auto raw = j3 ? std::vector<int>{c.tin, c.raw} : std::vector<int>(6, 0);
        const auto baked = j3 ? std::vector<int>{c.tin, c.raw + 1} : std::vector<int>(6, 1);
        for (int i = 0; j10 && i < 6; ++i) {
            EXPECT_EQ(engine::Point(j10->potatoes[i]->x(), j10->potatoes[i]->y()),
                      cook::RecipeJ_10::pieceAt(i));
        }
        EXPECT_EQ(look(), raw);
        wait(0.5);
        shutAndSet();
        wait(0.7);
        EXPECT_EQ(look(), raw);
        int f = 0;
        for (; oven.nowAct() != "open" && f < 600; ++f) {
            EXPECT_EQ(look(), raw);
            frames(1);
        }
        ASSERT_EQ(oven.nowAct(), "open");
        EXPECT_EQ(bar().count(), 2);
        EXPECT_EQ(look(), baked);
        EXPECT_EQ(oven.door->currentFrame(), 3);  // still shut
        EXPECT_FALSE(oven.steam->started());
        drag(240, 410, 240, 500, 0.2);
        EXPECT_EQ(bar().count(), 3);
        EXPECT_EQ(look(), baked);
        EXPECT_TRUE(oven.steam->started());
        wait(1.1);
        EXPECT_EQ(cook().state(), State::Clearing);
        cook().disposeTemporarily();
        frames(1);
    }
    EXPECT_EQ(cook::RecipeJ_10::pieceAt(0), engine::Point(-95, -60));
    EXPECT_EQ(cook::RecipeJ_10::pieceAt(2), engine::Point(95, -60));
    EXPECT_EQ(cook::RecipeJ_10::pieceAt(4), engine::Point(0, 35));
}

// The cooler: a stroke down anywhere puts the ice cream in (a move of exactly 2 does not), a
// stroke begun on the back button counts for nothing, a stroke up anywhere takes it out; the
// bar fills at the take-out.
TEST_F(CakeBatterOvenTest, TheCoolerTakesStrokesAnywhereButOnTheScreensControls) {
    runReal(SHOP, {"J_12", "J_4"}, 4);
    auto& cooler = now<cook::RecipeJ_12>();
    EXPECT_EQ(engine::Point(cooler.holder->x(), cooler.holder->y()), engine::Point(240, 360));
    wait(0.6);
    ASSERT_EQ(cooler.nowAct(), "putIn");
    EXPECT_TRUE(cook().dirGuide()->visible());
    // Begun on the back button and dragged down across the screen.
    auto* back = cook().backBtn();
    ASSERT_NE(back, nullptr);
    auto b = back->getBounds(nullptr);
    harness().down(b.x + b.width / 2, b.y + b.height / 2);
    for (int i = 1; i <= 10; ++i)
        harness().move(b.x + b.width / 2 + 20 * i, b.y + b.height / 2 + 30 * i);
    harness().up(b.x + b.width / 2 + 200, b.y + b.height / 2 + 300);
    wait(0.3);
    EXPECT_EQ(bar().count(), 0);
    EXPECT_FLOAT_EQ(cooler.holder->y(), 360);
    EXPECT_EQ(cooler.nowAct(), "putIn");
    harness().down(80, 650);
    harness().move(80, 652);  // exactly 2: nothing
    EXPECT_EQ(bar().count(), 0);
    harness().move(80, 655);
    harness().up(80, 655);
    EXPECT_EQ(bar().count(), 1);
    wait(0.3);
    EXPECT_FLOAT_EQ(cooler.holder->y(), 460);
    wait(0.3);
    ASSERT_EQ(cooler.nowAct(), "close");
    shutAndSet();
    wait(6.0);
    EXPECT_EQ(bar().count(), 3);
    drag(240, 410, 240, 500, 0.2);
    EXPECT_EQ(bar().count(), 4);
    wait(0.6);
    ASSERT_EQ(cooler.nowAct(), "putOut");
    harness().down(400, 700);
    harness().move(400, 698);  // exactly 2 up: nothing
    EXPECT_EQ(bar().count(), 4);
    harness().move(400, 690);
    harness().up(400, 690);
    EXPECT_EQ(bar().count(), 5);
    wait(0.3);
    EXPECT_FLOAT_EQ(cooler.holder->y(), 360);
    wait(0.8);
    EXPECT_EQ(cook().state(), State::Clearing);
}

// Leaving the cooking screen at several moments of each scene calls nothing on it later.
TEST_F(CakeBatterOvenTest, LeavingAtAnyMomentLeavesNothingPending) {
    for (auto [name, menu] : std::vector<std::pair<const char*, int>>{
             {"J_1", 0}, {"J_1", 4}, {"J_2", 4}, {"J_3", 1}, {"J_10", 3}, {"J_12", 4}}) {
        for (double at : {0.1, 0.5, 0.9, 1.5, 3.0}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(at));
            frames(1);
            int before = engine::core::Juggler::main().size();
            runReal(SHOP, {name}, menu);
            wait(at);
            harness().down(240, 530);  // a stroke in flight
            harness().move(240, 450);
            cook().disposeTemporarily();
            frames(2);
            harness().up(240, 450);
            wait(3.0);
            EXPECT_LE(engine::core::Juggler::main().size(), before);
            EXPECT_EQ(cook().state(), State::TornDown);
        }
    }
}

}  // namespace game::testing
