// The cupcake shop's step scenes run by the real controller: the rules that tell them apart.
#include <fstream>
#include <map>
#include <sstream>

#include "BuildPaths.h"
#include "engine/core/Juggler.h"
#include "game/cook/Recipe_C/RecipeC.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/menu/MatMenuObj.h"
#include "tests/game/cook/cupcake/CupcakeFixture.h"

namespace game::testing {

using State = cook::CookObj::State;
using cook::MatMenuObj;

namespace {
constexpr int SHOP = 2;

engine::Point card(int i) {
    return MatMenuObj::position(MatMenuObj::SAMETIME, 6, i);
}

// The rows of a table fixture (written by tools/tables/table_fixtures.py).
std::vector<std::vector<int>> fixture(const std::string& name) {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tests/fixtures/tables/" + name);
    EXPECT_TRUE(in.good()) << name << " is missing: run tools/tables/table_fixtures.py";
    std::vector<std::vector<int>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::vector<int> r;
        for (int v; cells >> v;) r.push_back(v);
        rows.push_back(r);
    }
    return rows;
}
}  // namespace

class CupcakeStepsTest : public CupcakeFixture {
  protected:
    // Paints the cream with the piping bag's nozzle row by row over the cream's area.
    void pipeCream() {
        harness().down(400, 400);  // on the bag; its nozzle at (340,480)
        const engine::Point off{-60, 80};
        for (float y = 385; y <= 515 && cook().state() == State::Running; y += 10)
            for (float x = 160; x <= 320; x += 10) harness().move(x - off.x, y - off.y);
        harness().up(300, 300);
    }
};

// Cards picked 5, 4, ..., 0 call up egg, butter, baking powder, sugar, milk and flour, each
// after the cards have gone; the layers stack in pick order (the flour on top), a grey card
// never answers, and the sixth ingredient is followed by the whisk, not the cards.
TEST_F(CupcakeStepsTest, CardsCallTheirToolsAndTheLayersStackInPickOrder) {
    runReal(SHOP, {"C_1"});
    auto& bowl = now<cook::RecipeC_1>();
    wait(0.3 + 0.8 + 0.1);
    const std::vector<std::string> acts = {"egg", "butter", "baking", "sugar", "milk", "powder"};
    std::vector<engine::display::DisplayObject*> layers = {bowl.vEgg.get(),    bowl.vButter.get(),
                                                           bowl.vBaking.get(), bowl.vSugar.get(),
                                                           bowl.vMilk.get(),   bowl.vPowder.get()};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        int c = 5 - k;
        if (k > 0) {
            harness().tap(card(c + 1).x, card(c + 1).y);  // picked before: grey and dead
            EXPECT_EQ(bowl.picked(), k);
        }
        harness().tap(card(c).x, card(c).y);
        EXPECT_EQ(bowl.picked(), k + 1);
        ASSERT_EQ(bowl.actions().size(), 2u);
        EXPECT_EQ(bowl.actions().front(), cook::RecipeC_1::cardActs()[static_cast<size_t>(c)]);
        EXPECT_EQ(bowl.actions().back(), k < 5 ? "menu" : "mix");
        harness().tap(card(c).x, card(c).y);  // the cards are gone until the ingredient is in
        EXPECT_EQ(bowl.picked(), k + 1);
        wait(0.5);
        EXPECT_EQ(bowl.nowAct(), acts[static_cast<size_t>(k)]);
        bowl.act(0, 1);
        bowl.act(1);
        EXPECT_TRUE(layers[static_cast<size_t>(k)]->visible());
        wait(0.5 + 0.3);
    }
    EXPECT_EQ(bowl.nowAct(), "mix");
    for (size_t k = 1; k < layers.size(); ++k)
        EXPECT_GT(bowl.contents->getChildIndex(layers[k]),
                  bowl.contents->getChildIndex(layers[k - 1]))
            << k;
    auto* cards = dynamic_cast<cook::kit::CardMenu*>(bowl.menu->menu());
    ASSERT_NE(cards, nullptr);
    for (const auto& c : cards->menu()->cards()) {
        EXPECT_TRUE(c->dead());
        EXPECT_EQ(c->color(), MatMenuObj::INACTIVE_COLOR);
    }
}

// 200 strokes of the whisk over the bowl make the mixture whole and clear the step 1 s later;
// strokes with the whisk off the bowl count nothing.
TEST_F(CupcakeStepsTest, TwoHundredWhiskTicksMakeTheMixtureWhole) {
    runReal(SHOP, {"C_1", "C_2"});
    auto& bowl = now<cook::RecipeC_1>();
    bowl.actions() = {"mix"};
    wait(0.3 + 0.4);
    ASSERT_EQ(bowl.nowAct(), "mix");
    EXPECT_TRUE(cook().rotGuide()->visible());
    // Off the bowl (the pivot far right of it): nothing.
    circle({350, 300}, {350, 380}, {440, 250}, 30);
    harness().up(0, 0);
    EXPECT_EQ(bar().count(), 0);
    EXPECT_TRUE(cook().rotGuide()->visible());
    wait(0.1);
    auto at = cook::kit::KitStep::stagePos(*bowl.mix->tool);
    circle({at.x, at.y - 80}, at, {240, 500}, 260);
    harness().up(0, 0);
    EXPECT_FALSE(cook().rotGuide()->visible());
    EXPECT_EQ(bar().count(), 200);
    EXPECT_FLOAT_EQ(bowl.vMixture->alpha(), 1.f);
    EXPECT_EQ(bowl.mix->ticks(), 200);
    wait(1.1);
    EXPECT_EQ(cook().state(), State::Clearing);
}

// The batter rises from behind the case's front half: y = 565 - 60 v; the step clears 1 s
// after the bowl's last report.
TEST_F(CupcakeStepsTest, BatterRisesWithThePour) {
    runReal(SHOP, {"C_2", "C_3"});
    auto& tin = now<cook::RecipeC_2>();
    wait(0.4);
    EXPECT_FALSE(tin.bread->visible());
    for (auto [v, y] :
         std::vector<std::pair<double, float>>{{0, 565}, {0.25, 550}, {0.5, 535}, {1, 505}}) {
        tin.act(0, v);
        EXPECT_TRUE(tin.bread->visible());
        EXPECT_FLOAT_EQ(tin.bread->y(), y) << v;
    }
    tin.act(1);
    wait(0.9);
    EXPECT_EQ(cook().state(), State::Running);
    wait(0.2);
    EXPECT_EQ(cook().state(), State::Clearing);
}

// The cupcakes stay raw through the countdown and are baked, with the steam, at the opening
// swipe; the bar stands at 1, 2 and 3 of 3.
TEST_F(CupcakeStepsTest, CupcakesBakeAtTheOpeningSwipe) {
    runReal(SHOP, {"C_3", "C_4"});
    auto& oven = now<cook::RecipeC_3>();
    wait(0.5);
    EXPECT_FLOAT_EQ(oven.holder->y(), 485);
    shutAndSet();
    EXPECT_EQ(bar().count(), 1);
    EXPECT_EQ(oven.door->currentFrame(), 4);
    wait(0.7);
    EXPECT_EQ(oven.bread->currentFrame(), 0);
    EXPECT_FALSE(oven.steam->started());
    wait(5.0);
    EXPECT_EQ(oven.time(), 0);
    EXPECT_EQ(bar().count(), 2);
    EXPECT_EQ(oven.bread->currentFrame(), 0);
    drag(240, 410, 240, 500, 0.2);
    EXPECT_EQ(bar().count(), 3);
    EXPECT_EQ(oven.bread->currentFrame(), 1);
    EXPECT_TRUE(oven.steam->started());
    wait(1.1);
    EXPECT_EQ(cook().state(), State::Clearing);
}

// Cream card 3 puts the bag at frame 3, paints cream 3 and stores 3 as the dish's "sauce";
// the plating then shows cream 3 under the menu's fruit.
TEST_F(CupcakeStepsTest, TheCreamPickedIsTheCreamPlated) {
    runReal(SHOP, {"C_4", "C_11"}, 4);
    auto& step = now<cook::RecipeC_4>();
    wait(0.5 + 0.8 + 0.1);
    harness().tap(card(3).x, card(3).y);
    EXPECT_EQ(cook().tmpObj().getInt("sauce", -1), 3);
    wait(0.5 + 0.4);
    ASSERT_EQ(step.nowAct(), "cream");
    EXPECT_EQ(step.tong->currentFrame(), 3);
    EXPECT_TRUE(cook().rotGuide()->visible());
    // Strokes with the nozzle off the cream paint nothing; the guide stays until the touch.
    EXPECT_EQ(bar().count(), 0);
    pipeCream();
    EXPECT_EQ(bar().count(), 60);
    EXPECT_TRUE(step.cream->visible());
    EXPECT_EQ(step.cream->currentFrame(), 3);
    wait(1.1);
    EXPECT_EQ(cook().state(), State::Clearing);
    wait(cook::CookObj::CLEAR_PAUSE + cook::CookObj::CHANGE_TIME);
    auto& plate = now<cook::RecipeC_11>();
    EXPECT_EQ(plate.cream->currentFrame(), 3);
    EXPECT_EQ(plate.fruit->currentFrame(), 4);
    EXPECT_TRUE(plate.fruit->visible());
}

// A plating reached without a cream, or with a stored value out of range, draws the first
// cream; a stored cream within range is drawn as it is.
TEST_F(CupcakeStepsTest, PlatingDrawsAValidCreamWhateverIsStored) {
    struct Case {
        const char* what;
        bool set;
        int stored, frame;
    };
    for (const Case& c : std::vector<Case>{{"unset", false, 0, 0},
                                           {"5", true, 5, 5},
                                           {"negative", true, -1, 0},
                                           {"past the frames", true, 6, 0},
                                           {"far out", true, 1 << 30, 0}}) {
        SCOPED_TRACE(c.what);
        list = {"C_11"};
        manager::ShopMgr::getInstance().nowShopId = SHOP;
        manager::ShopMgr::getInstance().nowMenuId = 0;
        cook::CookObj::sources().registry = nullptr;
        screen().initialize();
        if (c.set) cook().tmpObj().setInt("sauce", c.stored);
        wait(cook::CookObj::CHANGE_TIME);
        EXPECT_EQ(now<cook::RecipeC_11>().cream->currentFrame(), c.frame);
        cook().disposeTemporarily();
        frames(1);
    }
}

// The arrangement table holds every piece of its fixture, in order.
TEST_F(CupcakeStepsTest, ArrangementTableHoldsEveryPieceOfItsFixture) {
    const auto rows = fixture("cupcake_plating.txt");
    ASSERT_EQ(rows.size(), 65u);
    std::map<std::pair<int, int>, std::vector<std::vector<int>>> cards;
    for (const auto& r : rows) cards[{r[0], r[1]}].push_back(r);
    ASSERT_EQ(cards.size(), 36u);
    for (const auto& [key, expected] : cards) {
        SCOPED_TRACE("menu " + std::to_string(key.first) + " card " + std::to_string(key.second));
        const auto pieces = cook::RecipeC_11::piecesOf(key.first, key.second);
        ASSERT_EQ(pieces.size(), expected.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& r = expected[i];
            EXPECT_EQ(pieces[i].id, r[2]);
            EXPECT_FLOAT_EQ(pieces[i].x, static_cast<float>(r[3]));
            EXPECT_FLOAT_EQ(pieces[i].y, static_cast<float>(r[4]));
            EXPECT_FLOAT_EQ(pieces[i].scaleX, static_cast<float>(r[5]) / 10);
            EXPECT_FLOAT_EQ(pieces[i].scaleY, static_cast<float>(r[6]) / 10);
            EXPECT_FLOAT_EQ(pieces[i].deg, static_cast<float>(r[7]));
        }
    }
    for (auto [m, a] : std::vector<std::pair<int, int>>{{-1, 0}, {6, 0}, {0, 6}, {0, -1}})
        EXPECT_TRUE(cook::RecipeC_11::piecesOf(m, a).empty()) << m << "," << a;
}

// Menu 5: the topping drops on, the topping cards go for good, the arrangement cards are
// frames 30..35 of "sPic", card 3 drops its five pieces 0.05 s apart, and the finish button
// pays the dish once.
TEST_F(CupcakeStepsTest, ToppingThenArrangementThenFinish) {
    runReal(SHOP, {"C_11"}, 5);
    auto& plate = now<cook::RecipeC_11>();
    EXPECT_EQ(bar().drawn(), 1);
    EXPECT_EQ(bar().total(), 1);
    EXPECT_EQ(plate.fruit->currentFrame(), 5);
    wait(0.5 + 0.8 + 0.1);
    harness().tap(card(2).x, card(2).y);
    EXPECT_TRUE(plate.topping->visible());
    EXPECT_EQ(plate.topping->currentFrame(), 2);
    wait(0.5 + 0.1);
    ASSERT_EQ(plate.nowAct(), "menu2");
    EXPECT_FALSE(plate.menu->menu()->visible());
    auto* cards = dynamic_cast<cook::kit::CardMenu*>(plate.menu2->menu());
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->menu()->cards().size(), 6u);
    for (int a = 0; a < 6; ++a)
        EXPECT_EQ(cards->menu()->cards()[static_cast<size_t>(a)]->frm(), 30 + a);
    wait(0.8 + 0.1);
    std::vector<int> counts;
    harness().down(card(3).x, card(3).y);
    counts.push_back(plate.matSp->numChildren());
    harness().up(card(3).x, card(3).y);
    for (int f = 0; f < 14; ++f) {
        frames(1);
        counts.push_back(plate.matSp->numChildren());
    }
    SCOPED_TRACE(::testing::PrintToString(counts));
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts.back(), 5);
    wait(0.5);
    ASSERT_TRUE(plate.comBtn->visible());
    harness().tap(420, 700);
    harness().tap(420, 700);
    wait(4);
    EXPECT_EQ(dishLines(), 1);
    EXPECT_EQ(manager::ShopMgr::getInstance().getMadeMenuNum(SHOP, 5), 1);
}

// Leaving the cooking screen at several moments of each scene calls nothing on it later.
TEST_F(CupcakeStepsTest, LeavingAtAnyMomentLeavesNothingPending) {
    for (const char* name : {"C_1", "C_2", "C_3", "C_4", "C_11"}) {
        for (double at : {0.1, 0.5, 0.9, 1.5, 3.0}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(at));
            frames(1);
            int before = engine::core::Juggler::main().size();
            runReal(SHOP, {name});
            wait(at);
            if (std::string(name) == "C_11") harness().tap(card(0).x, card(0).y);
            harness().down(350, 450);  // a touch in flight
            harness().move(300, 480);
            cook().disposeTemporarily();
            frames(2);
            harness().up(300, 480);
            wait(3.0);
            EXPECT_LE(engine::core::Juggler::main().size(), before);
            EXPECT_EQ(cook().state(), State::TornDown);
        }
    }
}

}  // namespace game::testing
