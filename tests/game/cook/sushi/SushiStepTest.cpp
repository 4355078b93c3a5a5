// The sushi shop's step scenes on the cooking screen: the rules that tell them apart, checked
// by touches, or by the player that follows the guides where only the outcome matters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Juggler.h"
#include "game/cook/Recipe_G/RecipeG_1.h"
#include "game/cook/Recipe_G/RecipeG_2.h"
#include "game/cook/Recipe_G/RecipeG_3.h"
#include "game/cook/Recipe_G/RecipeG_5.h"
#include "game/cook/Recipe_G/RecipeG_6.h"
#include "game/cook/Recipe_G/RecipeG_7.h"
#include "game/cook/Recipe_G/RecipeG_8.h"
#include "game/cook/YesOrNo.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/cook/menu/MenuObj.h"
#include "game/manager/ShopMgr.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;
using State = cook::CookObj::State;

class SushiStepTest : public BurgerFixture {
  protected:
    void cookSushi(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = manager::ShopMgr::SUSHI;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        until([&] { return running(list.front()); }, 5);
        frames(1);
    }
    void tap(Point p) {
        down(p);
        up(p);
    }
    void down(Point p) {
        harness().app().touch(TouchPhase::Began, p.x, p.y);
        frames(1);
    }
    void up(Point p) {
        harness().app().touch(TouchPhase::Ended, p.x, p.y);
        frames(1);
    }
    void drag(Point from, Point to, int steps = 10) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            harness().app().touch(TouchPhase::Moved, from.x + (to.x - from.x) * f,
                                  from.y + (to.y - from.y) * f);
            frames(1);
        }
        up(to);
    }
    static Point stageOf(const engine::display::DisplayObject& o) {
        return cook::kit::KitStep::stagePos(o);
    }
    // Plays until the step's action `act` is armed.
    void playTo(const std::string& name, const std::string& act) {
        play();
        ASSERT_TRUE(until([&] { return running(name) && nowAct() == act; }))
            << nowAct() << ::testing::PrintToString(playerLog());
        stopPlayer();
    }
    // The step has called clearScene.
    bool cleared() {
        auto st = cook().state();
        return st == State::Clearing || st == State::Rewarding;
    }
};

// The menus' step lists as the shop's catalogue gives them.
TEST_F(SushiStepTest, EveryMenuHasItsStepList) {
    const std::vector<std::vector<std::string>> lists = {
        {"G_1", "G_2", "G_3", "G_4", "G_7", "G_8"},
        {"G_1", "G_2", "G_3", "G_5", "G_7", "G_8"},
        {"G_1", "G_2", "G_3", "G_4", "G_5", "G_7", "G_8"},
        {"G_1", "G_2", "G_3", "G_4", "G_7", "G_8"},
        {"G_1", "G_2", "G_3", "G_6", "G_5", "G_4", "G_7", "G_8"},
        {"G_1", "G_2", "G_3", "G_4", "G_7", "G_8"},
    };
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(manager::ShopMgr::getInstance().getRecipeByMenu(6, m), lists[m]) << m;
}

// The pan's branches exist only for the menus that reach it, each with its own actions.
TEST_F(SushiStepTest, ThePanHasABranchOnlyForTheEelTheBeefAndTheEgg) {
    struct Case {
        int menu;
        std::vector<std::string> actions;
        int food;  // -1: none
    };
    const std::vector<Case> cases = {
        {1, {"fire", "oil", "addMat", "sauce", "sesame", "roastMat", "removeMat"}, 0},
        {2, {"fire", "oil", "addMat", "roastMat", "removeMat"}, 1},
        {4, {"fire", "oil", "pourEgg", "rollEgg"}, -1},
    };
    for (const auto& c : cases) {
        auto f = cook::RecipeG_5::flow(c.menu);
        ASSERT_TRUE(f) << c.menu;
        EXPECT_EQ(f->actions, c.actions) << c.menu;
        EXPECT_EQ(f->food.value_or(-1), c.food) << c.menu;
    }
    for (int m : {0, 3, 5, 6, -1}) EXPECT_FALSE(cook::RecipeG_5::flow(m)) << m;
    const std::vector<std::pair<double, double>> radii = {{55, 18}, {50, 20}};
    ASSERT_EQ(cook::RecipeG_5::foods().size(), radii.size());
    for (size_t i = 0; i < radii.size(); ++i) {
        EXPECT_EQ(cook::RecipeG_5::foods()[i].rx, radii[i].first);
        EXPECT_EQ(cook::RecipeG_5::foods()[i].ry, radii[i].second);
    }
}

// The wash stirs only inside the bowl, ends at exactly 200 ticks with the cloudy water whole,
// and a move straight left after the touch-down counts nothing.
TEST_F(SushiStepTest, TheWashCountsTwoHundredTicksInsideTheBowlOnly) {
    cookSushi(0, {"G_1", "G_2"});
    playTo("G_1", "riceWash");
    auto& g1 = step<cook::RecipeG_1>("G_1");
    wait(0.4);  // the paddle takes touches
    Point p = stageOf(*g1.washAct->tool);
    down(p);
    harness().app().touch(TouchPhase::Moved, p.x - 10, p.y);  // straight left: angle 0
    frames(1);
    EXPECT_EQ(g1.washAct->ticks(), 0);
    // Out of the bowl: the paddle moves, nothing counts.
    harness().app().touch(TouchPhase::Moved, p.x - 10, p.y - 300);
    frames(1);
    harness().app().touch(TouchPhase::Moved, p.x - 20, p.y - 310);
    frames(1);
    EXPECT_EQ(g1.washAct->ticks(), 0);
    harness().app().touch(TouchPhase::Moved, p.x, p.y);  // back where it started
    frames(1);
    // Circles in the bowl, the paddle carried along, until well past the total.
    Point at = p;
    for (int i = 0; i < 400; ++i) {
        const double t = i * 2 * M_PI / 24;
        Point to{static_cast<float>(240 + 50 * std::cos(t)),
                 static_cast<float>(530 + 30 * std::sin(t))};
        harness().app().touch(TouchPhase::Moved, p.x + (to.x - 240), p.y + (to.y - 520) + 60);
        frames(1);
        at = to;
    }
    up(at);
    EXPECT_EQ(g1.washAct->ticks(), 200);
    EXPECT_FLOAT_EQ(g1.riceWash->alpha(), 1.f);
    EXPECT_NE(g1.rice->rotation(), 0.f);
    drag({240, 520}, {300, 560});
    EXPECT_EQ(g1.washAct->ticks(), 200);
    EXPECT_EQ(bar().count(), 200);
}

// The seasoning: the vinegar soaks in unseen, the salt and the sugar grow to their piles where
// they lie in the bowl, and the mixed rice covers them by 1/200 a tick as the bowl turns; the
// clear follows a second after the 200th tick.
TEST_F(SushiStepTest, TheRiceIsSeasonedPileByPileAndMixedUntilTheMixCoversIt) {
    cookSushi(0, {"G_3", "G_4"});
    auto& g3 = step<cook::RecipeG_3>("G_3");
    auto* contents = g3.rice->parent();
    ASSERT_TRUE(contents);
    EXPECT_EQ(stageOf(*contents), (Point{240, 545}));
    EXPECT_EQ((Point{g3.salt->x(), g3.salt->y()}), (Point{10, -50}));
    EXPECT_EQ((Point{g3.sugar->x(), g3.sugar->y()}), (Point{-30, -20}));
    EXPECT_TRUE(g3.rice->visible());
    for (auto* l : {g3.salt.get(), g3.sugar.get(), g3.riceMix.get()}) EXPECT_FALSE(l->visible());
    auto untouched = [&] {
        return !g3.salt->visible() && !g3.sugar->visible() && !g3.riceMix->visible() &&
               contents->rotation() == 0;
    };
    play();
    bool vinegar = false;
    ASSERT_TRUE(until([&] {
        if (nowAct() == "vinegar") {
            vinegar = true;
            EXPECT_TRUE(untouched());
        }
        return nowAct() == "salt";
    }));
    EXPECT_TRUE(vinegar);
    EXPECT_TRUE(untouched());
    // Each pile grows toward the share shaken so far, never past it, and stands whole once its
    // shaker is done; the next pile is not there yet.
    const struct {
        const char* act;
        engine::display::DisplayObject* pile;
        const char* next;
        engine::display::DisplayObject* later;
    } piles[] = {{"salt", g3.salt.get(), "sugar", g3.sugar.get()},
                 {"sugar", g3.sugar.get(), "lemon", nullptr}};
    for (const auto& p : piles) {
        ASSERT_TRUE(until([&] {
            if (nowAct() == p.act && p.pile->visible()) {
                EXPECT_LE(p.pile->scaleX(), bar().count() / 6.0 + 1e-6) << p.act;
                EXPECT_FALSE(g3.riceMix->visible());
            }
            return nowAct() == p.next;
        }));
        EXPECT_FLOAT_EQ(p.pile->scaleX(), 1.f) << p.act;
        if (p.later) {
            EXPECT_FALSE(p.later->visible()) << p.act;
        }
    }
    EXPECT_FLOAT_EQ(g3.salt->scaleX(), 1.f);
    int mixed = 0, full = -1, frame = 0;
    ASSERT_TRUE(until([&] {
        ++frame;
        if (nowAct() == "riceMix" && g3.mixAct->ticks() > 0) {
            EXPECT_NEAR(g3.riceMix->alpha(), g3.mixAct->ticks() / 200.0, 1e-6);
            ++mixed;
        }
        if (full < 0 && g3.mixAct->ticks() == 200) full = frame;
        return cleared();
    }));
    stopPlayer();
    EXPECT_GT(mixed, 10);
    EXPECT_EQ(g3.mixAct->ticks(), 200);
    EXPECT_FLOAT_EQ(g3.riceMix->alpha(), 1.f);
    EXPECT_NE(contents->rotation(), 0.f);
    EXPECT_NEAR((frame - full) / 60.0, 1.0, 2.0 / 60);  // the next action's 0.5 s, then the clear's
}

// The turner's moves tick the roast once each only with its point over a piece in the pan;
// moves that miss every piece leave the roast to its own tick every 0.1 s.
TEST_F(SushiStepTest, TheTurnerSpeedsTheRoastOnlyOverAPiece) {
    cookSushi(1, {"G_5", "G_7"});
    playTo("G_5", "roastMat");
    auto& g5 = step<cook::RecipeG_5>("G_5");
    wait(0.4);  // the turner takes touches
    auto& turner = *g5.roastMat->turner;
    Point finger = stageOf(turner);
    down(finger);
    // Up above the pan, out of reach of every piece, then small moves there.
    finger.y -= 250;
    harness().app().touch(TouchPhase::Moved, finger.x, finger.y);
    frames(1);
    int before = g5.roastMat->count();
    for (int i = 0; i < 30; ++i) {
        finger.x += i % 2 ? 2.f : -2.f;
        harness().app().touch(TouchPhase::Moved, finger.x, finger.y);
        frames(1);
    }
    const int away = g5.roastMat->count() - before;
    EXPECT_GE(away, 4);
    EXPECT_LE(away, 6);  // the automatic ticks of half a second alone
    // Each move onto a piece's middle: one more tick a move.
    before = g5.roastMat->count();
    for (int i = 0; i < 30; ++i) {
        auto r = g5.roasting.front()->getBounds(nullptr);
        const Point to{r.x + r.width / 2, r.y + r.height / 2};
        const Point at = stageOf(turner);
        finger = {finger.x + (to.x - at.x), finger.y + (to.y - at.y)};
        harness().app().touch(TouchPhase::Moved, finger.x, finger.y);
        frames(1);
    }
    const int over = g5.roastMat->count() - before;
    EXPECT_GE(over, 30 + 4);
    EXPECT_LE(over, 30 + 6);
    up(finger);
}

// The rice pot needs only the fire button after the pour: the lid closes and opens by itself,
// the boil takes 400 ticks, and the step clears 1 s after its last action.
TEST_F(SushiStepTest, TheRicePotBoilsFourHundredTicksWithoutInputAndClearsASecondLate) {
    cookSushi(0, {"G_2", "G_3"});
    playTo("G_2", "fire");
    auto& g2 = step<cook::RecipeG_2>("G_2");
    EXPECT_TRUE(g2.lid->visible());
    EXPECT_TRUE(g2.cock->visible());
    EXPECT_NEAR(g2.food->y(), 400, 0.5);
    wait(0.4);
    Point btn = stageOf(*g2.fireBtn);
    tap(btn);
    EXPECT_TRUE(g2.flame->started());
    tap(btn);  // a second tap does nothing
    ASSERT_TRUE(until([&] { return nowAct() == "boil"; }, 3));
    EXPECT_TRUE(g2.steam->started());
    EXPECT_EQ(bar().total(), 400);
    ASSERT_TRUE(until([&] { return bar().count() == 400; }, 10));
    EXPECT_FALSE(g2.flame->started());
    // 2 s of slowing valve and 1 s of rest, then the lid lifts.
    int f = 0;
    while (nowAct() == "boil" && f < 600) {
        frames(1);
        ++f;
    }
    EXPECT_NEAR(f / 60.0, 3.0, 0.05);
    EXPECT_FALSE(g2.steam->started());
    EXPECT_EQ(nowAct(), "open");
    EXPECT_FALSE(g2.water->visible());
    EXPECT_EQ(g2.rice->currentFrame(), 1);
    wait(0.3);
    EXPECT_FLOAT_EQ(g2.lid->alpha(), 0.f);
    EXPECT_EQ(bar().count(), 400);
    // The open's 0.5 s, then 1 s to the clear: still running at 1.4 s, cleared by 1.6 s.
    wait(1.4 - 0.3 - 1.0 / 60);
    EXPECT_TRUE(running("G_2"));
    EXPECT_FALSE(cleared());
    wait(0.2);
    EXPECT_TRUE(cleared());
}

// The eel's loose glaze and seeds fade out over the first 20 roast ticks; left alone, the
// roast still comes to exactly 100 ticks.
TEST_F(SushiStepTest, TheEelsGlazeSoaksInAndTheRoastEndsByItself) {
    cookSushi(1, {"G_5", "G_7"});
    playTo("G_5", "roastMat");
    auto& g5 = step<cook::RecipeG_5>("G_5");
    EXPECT_GT(g5.sauce->alpha(), 0.9f);
    EXPECT_TRUE(g5.sesame->visible());
    EXPECT_EQ(g5.roasting.size(), 5u);
    wait(2.0);
    EXPECT_FLOAT_EQ(g5.sauce->alpha(), 0.f);
    EXPECT_FLOAT_EQ(g5.sesame->alpha(), 0.f);
    ASSERT_TRUE(until([&] { return nowAct() == "removeMat"; }, 12));
    EXPECT_EQ(g5.roastMat->count(), 100);
    EXPECT_EQ(bar().count(), 100);
    // A release right of x 100 brings the pieces back and keeps the step waiting.
    drag({240, 495}, {200, 450});
    EXPECT_EQ(nowAct(), "removeMat");
    EXPECT_TRUE(g5.roasting.front()->visible());
    drag({240, 495}, {60, 350});
    wait(0.7);
    EXPECT_TRUE(g5.roasting.empty());
    wait(0.6);
    EXPECT_TRUE(cleared());
}

// The omelette rolls by exactly three taps on the pan; taps beside it do nothing.
TEST_F(SushiStepTest, TheOmeletteRollsByThreeTapsOnThePan) {
    cookSushi(4, {"G_5", "G_4"});
    playTo("G_5", "rollEgg");
    auto& g5 = step<cook::RecipeG_5>("G_5");
    EXPECT_TRUE(g5.eggRoll->visible());
    EXPECT_FLOAT_EQ(g5.eggRoll->scaleX(), 1.f);
    EXPECT_EQ(g5.eggRoll->currentFrame(), 0);
    tap({40, 200});
    EXPECT_EQ(g5.eggRoll->currentFrame(), 0);
    for (int i = 1; i <= 3; ++i) {
        tap({240, 495});
        EXPECT_EQ(g5.eggRoll->currentFrame(), i);
    }
    tap({240, 495});
    EXPECT_EQ(g5.eggRoll->currentFrame(), 3);
    EXPECT_EQ(bar().count(), 3);
    wait(1.1);
    EXPECT_TRUE(cleared());
    EXPECT_TRUE(g5.eggRoll->visible());  // the rolled egg stays in the pan
}

// Exactly three eggs land, each on its own picture, before the whisk comes.
TEST_F(SushiStepTest, ThreeEggsAreCrackedThenBeaten) {
    cookSushi(4, {"G_6", "G_5"});
    playTo("G_6", "eggMix");
    auto& g6 = step<cook::RecipeG_6>("G_6");
    EXPECT_EQ(g6.egg->count(), 3);
    for (auto& e : g6.vEgg) EXPECT_TRUE(e->visible());
    play();
    ASSERT_TRUE(until([&] { return g6.eggMixAct->ticks() >= 200; }, 60));
    EXPECT_EQ(g6.eggMixAct->ticks(), 200);
    EXPECT_FLOAT_EQ(g6.eggMix->alpha(), 199.f / 200.f);
}

// The first drop is tested against the hidden ball's rectangle; a press counts on release,
// also after sliding off the ball; three presses shape the nigiri.
TEST_F(SushiStepTest, TheNigiriIsFormedByThreePressesCountedOnRelease) {
    cookSushi(3, {"G_7", "G_8"});
    ASSERT_TRUE(until([&] { return nowAct() == "rice"; }, 2));
    wait(0.4);
    auto& g7 = step<cook::RecipeG_7>("G_7");
    ASSERT_EQ(nowAct(), "rice");
    EXPECT_FALSE(g7.rice->visible());
    // A miss puts the paddle back.
    drag(stageOf(*g7.paddle), {100, 200});
    EXPECT_NEAR(g7.paddle->x(), 390, 0.5);
    drag(stageOf(*g7.paddle), {240, 510});
    EXPECT_TRUE(g7.rice->visible());
    EXPECT_EQ(g7.rice->currentFrame(), 0);
    playTo("G_7", "tap");
    EXPECT_EQ(g7.sushiMat->currentFrame(), 3);
    EXPECT_NEAR(g7.sushiMat->rotation(), 10 * M_PI / 180, 1e-4);
    wait(0.1);
    down({240, 510});
    EXPECT_EQ(g7.rice->currentFrame(), 0);  // not on touch-down
    harness().app().touch(TouchPhase::Moved, 60, 200);
    frames(1);
    up({60, 200});  // slid off: still a press
    EXPECT_EQ(g7.rice->currentFrame(), 1);
    EXPECT_TRUE(g7.fallRice->visible());
    EXPECT_EQ(g7.fallRice->currentFrame(), 0);
    tap({240, 510});
    EXPECT_NEAR(g7.sushiMat->rotation(), 5 * M_PI / 180, 1e-4);
    tap({240, 510});
    tap({240, 510});  // after the third: nothing more
    EXPECT_EQ(g7.rice->currentFrame(), 3);
    EXPECT_FLOAT_EQ(g7.sushiMat->rotation(), 0.f);
    EXPECT_EQ(g7.fallRice->currentFrame(), 1);
    EXPECT_EQ(bar().count(), 3);
    wait(1.1);
    EXPECT_TRUE(cleared());
}

// The player forms and plates the nigiri up to the buttons from what the screen shows: the press
// hand stands on the rice ball, the drag hands on the topping and the laver strip they move.
TEST_F(SushiStepTest, ThePlayerFormsAndPlatesTheNigiriByItsHands) {
    for (int menu : {0, 4}) {
        SCOPED_TRACE("menu " + std::to_string(menu));
        cookSushi(menu, {"G_7", "G_8"});
        auto& g7 = step<cook::RecipeG_7>("G_7");
        auto on = [](const engine::display::DisplayObject& hand,
                     const engine::display::DisplayObject& item) {
            Point p = stageOf(hand);
            return item.getBounds(nullptr).contains(p.x, p.y);
        };
        int presses = 0, drags = 0, off = 0;
        play();
        bool done = until([&] {
            if (running("G_7") && nowAct() == "tap" && cook().touchGuide()->visible()) {
                ++presses;
                off += !on(*cook().touchGuide(), *g7.rice);
            }
            if (running("G_7") && nowAct() == "mat" && cook().dragGuide()->visible()) {
                ++drags;
                off += !on(*cook().dragGuide(), *g7.mat);
            }
            if (running("G_8") && nowAct() == "laver" && cook().dragGuide()->visible()) {
                auto& g8 = step<cook::RecipeG_8>("G_8");
                ++drags;
                off += !on(*cook().dragGuide(), *g8.laver);
            }
            return running("G_8") && nowAct() == "showBtn";
        });
        EXPECT_TRUE(done) << ::testing::PrintToString(playerLog());
        EXPECT_GT(presses, 0);
        EXPECT_GT(drags, 0);
        EXPECT_EQ(off, 0);
        stopPlayer();
        screen().disposeTemporarily();
        frames(2);
    }
}

// No skips the laver for good; yes asks for the strip; each card puts its own topping on,
// only the first pick counts; the bar stands full throughout.
TEST_F(SushiStepTest, ThePlatingAsksForTheLaverThenOneTopping) {
    for (int answer : {0, 1}) {
        for (int card : {0, 5}) {
            SCOPED_TRACE("answer " + std::to_string(answer) + " card " + std::to_string(card));
            cookSushi(2, {"G_8"});
            auto& g8 = step<cook::RecipeG_8>("G_8");
            EXPECT_EQ(nowAct(), "yesNo");  // at once
            EXPECT_EQ(bar().drawn(), bar().total());
            wait(0.4);
            auto* q = dynamic_cast<cook::YesOrNo*>(g8.yesNo->menu());
            ASSERT_NE(q, nullptr);
            tap(stageOf(answer == 0 ? *q->yesBtn() : *q->noBtn()));
            wait(0.6);
            if (answer == 0) {
                ASSERT_EQ(nowAct(), "laver");
                wait(0.4);
                drag(stageOf(*g8.laver), {240, 540});
                EXPECT_TRUE(g8.sushiLaver->visible());
                wait(0.6);
            }
            ASSERT_EQ(nowAct(), "menu");
            wait(0.9);
            auto* cards = dynamic_cast<cook::kit::CardMenu*>(g8.menu->menu());
            ASSERT_NE(cards, nullptr);
            const auto& all = cards->menu()->cards();
            ASSERT_EQ(all.size(), 6u);
            tap(stageOf(*all[static_cast<size_t>(card)]));
            tap(stageOf(*all[static_cast<size_t>(card == 0 ? 1 : 0)]));
            EXPECT_TRUE(g8.sushiTopping->visible());
            EXPECT_EQ(g8.sushiTopping->currentFrame(), card);
            EXPECT_EQ(g8.sushiMat->currentFrame(), 2);
            wait(0.6);
            EXPECT_EQ(nowAct(), "showBtn");
            EXPECT_EQ(g8.sushiLaver->visible(), answer == 0);
            EXPECT_EQ(bar().drawn(), bar().total());
            screen().disposeTemporarily();
            frames(2);
        }
    }
}

// Leaving the cooking screen at several moments of each scene calls nothing on it later.
TEST_F(SushiStepTest, LeavingAtAnyMomentLeavesNothingPending) {
    const std::vector<std::pair<int, const char*>> scenes = {{0, "G_1"}, {0, "G_2"}, {0, "G_3"},
                                                             {1, "G_5"}, {4, "G_5"}, {4, "G_6"},
                                                             {5, "G_7"}, {3, "G_8"}};
    for (auto [menu, name] : scenes) {
        for (double at : {0.1, 0.6, 1.5, 4.0}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(at));
            frames(1);
            int before = engine::core::Juggler::main().size();
            cookSushi(menu, {name});
            play();
            wait(at);
            stopPlayer();
            harness().app().touch(TouchPhase::Began, 350, 450);  // a touch in flight
            harness().app().touch(TouchPhase::Moved, 300, 480);
            screen().disposeTemporarily();
            frames(2);
            harness().app().touch(TouchPhase::Ended, 300, 480);
            wait(3.0);
            EXPECT_LE(engine::core::Juggler::main().size(), before);
        }
    }
}

}  // namespace game::testing
