#include "game/cook/ProgressObj.h"
#include "game/cook/cut/CutFactory.h"
#include "game/cook/cut/CutIngredient.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

using C = cook::cut::CutTemplete;

// A cutting-board step of the given foods run by the real controller.
class CuttingBoardStepTest : public CookRunFixture {
  protected:
    void run(std::vector<int> foods) {
        data.name = "A_1";
        data.menus = {{cook::cut::CutSteps::ANY_MENU, std::move(foods), {}}};
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            std::map<int, cook::RecipeRegistry::Maker> makers;
            makers[1] = [this](cook::CookObj& cc, const std::string&) {
                auto s = std::make_shared<cook::cut::CuttingBoardStep>(cc, data);
                step = s.get();
                return s;
            };
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 1, std::move(makers));
        };
        start({"A_1"});
        wait(cook::CookObj::CHANGE_TIME);
        ASSERT_TRUE(step && step->stage());
    }
    cook::cut::CutIngredient* food(int type) {
        return dynamic_cast<cook::cut::CutIngredient*>(step->stage()->ingredient(type));
    }
    // Frames until the predicate holds (at most n); the frames it took.
    int until(const std::function<bool()>& p, int n = 600) {
        for (int i = 0; i < n; ++i) {
            if (p()) return i;
            frames(1);
        }
        return -1;
    }
    int done() { return cook::ProgressObj::current()->done(); }

    cook::cut::CutSteps::Step data;
    cook::cut::CuttingBoardStep* step = nullptr;
};

// T is the frame the food's bar filled (the cherry's tap).
TEST_F(CuttingBoardStepTest, TimelineOfTwoFoods) {
    run({C::CHERRY, C::CHERRY});
    auto& bar = *cook::ProgressObj::current();
    EXPECT_EQ(bar.scoreTotal(), 2);
    EXPECT_EQ(bar.done(), 0);
    EXPECT_FALSE(C::line->visible());
    auto* cherry = food(C::CHERRY);
    ASSERT_TRUE(cherry);
    // The first food drops in 0.5 s after init and listens 0.3 s later.
    // The touch-down is handled in the frame the harness runs for it: that frame is T.
    auto tapAt = [&] {
        ASSERT_GE(until([&] { return cherry->listening(); }), 0);
        int64_t before = harness().frame();
        harness().down(240, 600);
        ASSERT_EQ(harness().frame(), before + 1);
        harness().up(240, 600);
    };
    tapAt();
    ASSERT_EQ(done(), 1);
    // T + 1.0 the board is cleared: 60 frames of the clock from T, the frame of T itself (its
    // clock advance follows the touches) and the lift's included.
    EXPECT_EQ(until([&] { return !cherry->visible(); }), 58);
    // T + 1.2 the same object drops in again, started afresh.
    EXPECT_EQ(until([&] { return cherry->visible(); }), 12);
    EXPECT_EQ(food(C::CHERRY), cherry);
    EXPECT_EQ(cherry->cutCnt(), 0);
    EXPECT_FALSE(cherry->done());
    EXPECT_EQ(bar.count(), 0);
    EXPECT_EQ(bar.done(), 1);
    tapAt();
    EXPECT_EQ(done(), 2);
    // After the last food: the clear at T + 1.0, the food still on the board.
    EXPECT_EQ(until([&] { return cook().state() != cook::CookObj::State::Running; }), 58);
    EXPECT_TRUE(cherry->visible());
}

// Leaving between two foods: nothing more is shown or cleared, nothing runs on the disposed
// scene (the sanitizer would tell).
TEST_F(CuttingBoardStepTest, TearDownMidwayFiresNothingMore) {
    run({C::CHERRY, C::SAUSAGE});
    auto* cherry = food(C::CHERRY);
    ASSERT_GE(until([&] { return cherry->listening(); }), 0);
    harness().tap(240, 600);
    frames(40);  // the callback has run, the clearing and the next food are pending
    step->destroy();
    EXPECT_EQ(step->stage(), nullptr);
    EXPECT_EQ(C::line, nullptr);
    wait(3);
    EXPECT_EQ(cook().state(), cook::CookObj::State::Running);
    EXPECT_EQ(done(), 1);
}

// Leaving mid-cut: the last slice is made, then the step goes before the food calls back.
TEST_F(CuttingBoardStepTest, LeavingMidCutCallsNothingOnTheDestroyedStep) {
    run({C::GARLIC, C::GARLIC});
    auto* garlic = food(C::GARLIC);
    ASSERT_GE(until([&] { return garlic->listening(); }), 0);
    for (int i = 0; i < 3; ++i) {
        float x = C::line->x();
        harness().down(x, 450);
        for (int k = 1; k <= 10; ++k) harness().move(x, 450 + 12.f * k);
        harness().up(x, 570);
    }
    ASSERT_TRUE(garlic->done());
    step->destroy();
    wait(3);
    EXPECT_EQ(cook().state(), cook::CookObj::State::Running);
}

// Hiding a food within 0.3 s of its showing withdraws what the showing still had pending.
TEST_F(CuttingBoardStepTest, HideWithdrawsThePendingStartOfShow) {
    run({C::SAUSAGE, C::CHEESE});
    auto* sausage = food(C::SAUSAGE);
    ASSERT_GE(until([&] { return sausage->visible(); }), 0);
    sausage->hide();
    wait(1);
    EXPECT_FALSE(sausage->listening());
    EXPECT_FALSE(C::dirArrow->visible());
}

TEST_F(CuttingBoardStepTest, TheRegistriesUseTheRealTables) {
    // Every table names steps that exist, and their foods are all in the catalogue.
    int steps = 0;
    for (const auto& s : cook::cut::CutSteps::all()) {
        ++steps;
        for (const auto& m : s.menus)
            for (int t : m.foods) EXPECT_TRUE(cook::cut::CutFactory::valid(t)) << s.name;
    }
    EXPECT_EQ(steps, 41);
    const auto* g4 = cook::cut::CutSteps::find("G_4");
    ASSERT_TRUE(g4);
    EXPECT_EQ(g4->textures.at(C::MEAT)[1], "pMeat20000");
    EXPECT_EQ(cook::cut::CutSteps::menuOf(*g4, 1), nullptr);
    const auto* d2 = cook::cut::CutSteps::find("D_2");
    EXPECT_EQ(cook::cut::CutSteps::builtOf(d2->menus[0]),
              (std::vector<int>{C::TOMATOS, C::MUSSEL}));
}

}  // namespace game::testing
