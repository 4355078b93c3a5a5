// The pizza shop's steps on the cooking screen: the rules each scene keeps, checked by touches
// (or by the player that follows the guides where only the outcome matters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/cook/Recipe_B/RecipeB_1.h"
#include "game/cook/Recipe_B/RecipeB_10.h"
#include "game/cook/Recipe_B/RecipeB_11.h"
#include "game/cook/Recipe_B/RecipeB_12.h"
#include "game/cook/Recipe_B/RecipeB_13.h"
#include "game/cook/Recipe_B/RecipeB_2.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/kit/GraterTool.h"
#include "game/cook/menu/MatMenuObj.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/pizza/PizzaFixture.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;
using State = cook::CookObj::State;

class PizzaStepTest : public PizzaFixture {};

// The rolling pin's axis, fixed on the third frame from the moves summed until then; each
// move's sum is cut to whole units, so 0.6-unit moves from nothing add up to nothing.
TEST_F(PizzaStepTest, TheDoughFixesThePinsAxisFromTheMovesOfItsFirstFrames) {
    struct Case {
        std::vector<Point> moves;
        int axis;
        float deg;
    };
    const std::vector<Case> cases = {
        {{{5, 1}}, 1, 90},
        {{{3, 1}}, 0, 0},
        {{{2, -2}}, 2, 45},
        {{{-4, -3}}, 3, -45},
        {{{1, 1}}, 0, 0},
        {{}, 0, 0},
        {{{0.6f, 0}, {0.6f, 0}}, 0, 0},
        {{{0, 4}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.axis) + " after " + std::to_string(c.moves.size()) +
                     " moves");
        cookPizza(0, {"B_1", "B_13"});
        wait(0.6);
        auto& b1 = step<cook::RecipeB_1>("B_1");
        Point at{240, 535};
        down(at);
        for (auto m : c.moves) {
            at = {at.x + m.x, at.y + m.y};
            move(at);
        }
        frames(4);
        EXPECT_EQ(b1.axis(), c.axis);
        EXPECT_NEAR(b1.pin->rotation(), c.deg * M_PI / 180, 1e-5);
        // The pin lies across its strokes and rolls, never sliding along its own length.
        const auto pin = b1.pin->getBounds(nullptr);
        if (c.axis == 0) {
            EXPECT_GT(pin.width, 2 * pin.height);
        } else if (c.axis == 1) {
            EXPECT_GT(pin.height, 2 * pin.width);
        }
        EXPECT_EQ(b1.moves(), static_cast<int>(c.moves.size()));  // every move counts
        up(at);
        screen().disposeTemporarily();
        frames(2);
    }
}

// Ninety moves of any kind finish the rolling once: the dough at 0.99 covered by the rolled
// sheet, the bar full, no more moves taken, and the next step 1 s on without a clear.
TEST_F(PizzaStepTest, NinetyMovesRollTheDoughAndGoOnWithoutAClear) {
    cookPizza(0, {"B_1", "B_13"});
    wait(0.6);
    auto& b1 = step<cook::RecipeB_1>("B_1");
    EXPECT_TRUE(cook().shakeGuide()->visible());
    Point at{240, 535};
    // A finger lifted before the third frame: no axis, the pin stays out, the moves count.
    down(at);
    move({at.x, at.y + 6});
    up({at.x, at.y + 6});
    EXPECT_EQ(b1.moves(), 1);
    EXPECT_FLOAT_EQ(b1.pin->alpha(), 0);
    EXPECT_FALSE(cook().shakeGuide()->visible());
    down(at);
    for (int i = 0; i < 120; ++i) move({at.x + (i % 2 ? 8.f : -8.f), at.y});
    EXPECT_EQ(b1.moves(), 90);
    EXPECT_NEAR(b1.dough->scaleX(), 0.99, 1e-4);
    EXPECT_FLOAT_EQ(b1.doughEnd->alpha(), 1);
    EXPECT_EQ(bar().count(), 90);
    up(at);
    int clears = 0;
    for (int f = 0; f < 60 * 3; ++f) {
        clears += cook().state() == State::Clearing;
        frames(1);
    }
    EXPECT_EQ(clears, 0);
    EXPECT_TRUE(running("B_13"));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "step B_13"), 1);
}

// The sauce counts only where the tongs stand over it; the grater's miss puts it back above
// its start; the cheese follows the grated share; the player gets through both.
TEST_F(PizzaStepTest, SauceAndCheeseGoOnTheSheetOnlyWhereTheyAreMeant) {
    cookPizza(0, {"B_2", "B_13"});
    auto& b2 = step<cook::RecipeB_2>("B_2");
    wait(0.5);
    ASSERT_EQ(nowAct(), "drawSauce");
    EXPECT_FALSE(cook().rotGuide()->visible());  // it shows as the tongs take touches
    wait(0.3);
    EXPECT_TRUE(cook().rotGuide()->visible());
    wait(0.35);  // the tongs slide in and take touches
    // Tongs moved along the right edge, off the sauce: nothing painted.
    Point tong = stagePos(*b2.sauceTong);
    down(tong);
    EXPECT_FALSE(cook().rotGuide()->visible());
    for (int i = 1; i <= 20; ++i) move({tong.x + 150, tong.y + 10.f * static_cast<float>(i)});
    up({tong.x + 150, tong.y + 200});
    EXPECT_EQ(bar().count(), 0);
    EXPECT_EQ(bar().total(), 60);

    play();
    ASSERT_TRUE(until([&] { return nowAct() == "grater"; }, 30))
        << ::testing::PrintToString(playerLog());
    EXPECT_TRUE(b2.sauce->visible());
    stopPlayer();
    auto* g = dynamic_cast<cook::kit::GraterTool*>(b2.grater->tool());
    ASSERT_NE(g, nullptr);
    wait(0.7);
    Point at = stagePos(*g);
    EXPECT_NEAR(at.x, 380, 0.01);
    down(at);
    move({at.x + 40, at.y + 10});
    up({at.x + 40, at.y + 10});  // far right of the sheet: a miss
    EXPECT_FALSE(g->placed());
    EXPECT_NEAR(stagePos(*g).x, 380, 0.01);
    EXPECT_NEAR(stagePos(*g).y, 380, 0.01);
    EXPECT_TRUE(cook().dragGuide()->visible());
    at = stagePos(*g);
    down(at);
    move({240, 470});
    up({240, 470});  // on the sheet
    EXPECT_TRUE(g->placed());
    play();
    double last = -1;
    b2.grater->onValue = [&, f = b2.grater->onValue](double share) {
        f(share);
        last = share;
    };
    ASSERT_TRUE(until([&] { return cook().state() == State::Clearing; }, 60))
        << nowAct() << ::testing::PrintToString(playerLog());
    EXPECT_DOUBLE_EQ(last, 199.0 / 200);
    EXPECT_FLOAT_EQ(b2.cheese->alpha(), static_cast<float>(last));
}

// The placement table against its fixture (each menu's cards and pieces), row by row.
TEST_F(PizzaStepTest, TheToppingTableHoldsEveryPieceOfItsFixture) {
    std::map<std::pair<int, int>, std::vector<FixtureRow>> cards;
    const auto rows = tableFixture("pizza_toppings.txt");
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        cards[{r[0], r[1]}].push_back(r);
    }
    EXPECT_EQ(rows.size(), 288u);
    ASSERT_EQ(cards.size(), 36u);
    for (const auto& [key, want] : cards) {
        auto [menu, card] = key;
        SCOPED_TRACE("menu " + std::to_string(menu) + " card " + std::to_string(card));
        EXPECT_EQ(cook::RecipeB_10::cardFrame(menu, card), want[0][2]);
        EXPECT_EQ(cook::RecipeB_10::cardFrame(menu, card), 6 * menu + card);
        auto got = cook::RecipeB_10::pieces(menu, card);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].id, want[i][3]) << i;
            EXPECT_FLOAT_EQ(got[i].x, static_cast<float>(want[i][4])) << i;
            EXPECT_FLOAT_EQ(got[i].y, static_cast<float>(want[i][5])) << i;
            EXPECT_FLOAT_EQ(got[i].scaleX, static_cast<float>(want[i][6]) / 10) << i;
            EXPECT_FLOAT_EQ(got[i].scaleY, got[i].scaleX) << i;
            EXPECT_FLOAT_EQ(got[i].deg, static_cast<float>(want[i][7])) << i;
        }
    }
    // Out of range reads as the first menu and card.
    EXPECT_EQ(cook::RecipeB_10::pieces(9, -1).size(), cook::RecipeB_10::pieces(0, 0).size());
}

class PizzaToppingTest : public PizzaFixture {
  protected:
    cook::RecipeB_10& start(int menu) {
        cookPizza(menu, {"B_10", "B_13"});
        auto& b10 = step<cook::RecipeB_10>("B_10");
        wait(0.9);
        return b10;
    }
    void pick(cook::RecipeB_10& b10, int card) {
        auto& cards = dynamic_cast<cook::kit::CardMenu*>(b10.menu->menu())->menu()->cards();
        Point p = centre(*cards[static_cast<size_t>(card)]);
        harness().app().touch(TouchPhase::Began, p.x, p.y);
        frames(1);
        harness().app().touch(TouchPhase::Ended, p.x, p.y);
    }
};

// Six picks in any order end the step 1.5 s after the last queued piece has dropped, every
// piece of every card on the pizza; a picked card takes no more picks; the pieces land where
// the table says.
TEST_F(PizzaToppingTest, SixPicksInAnyOrderEndTheStepOnceEveryPieceHasDropped) {
    auto& b10 = start(2);  // 51 pieces: 5 s to drop them all
    ASSERT_NE(b10.menu->menu(), nullptr);
    EXPECT_EQ(bar().total(), 6);
    pick(b10, 4);
    EXPECT_EQ(b10.matSp->numChildren(), 1);
    frames(1);
    pick(b10, 4);  // grey now: nothing
    EXPECT_EQ(b10.menu->picked(), 1);
    EXPECT_EQ(bar().count(), 1);
    for (int c : {5, 0, 3, 1, 2}) pick(b10, c);
    EXPECT_EQ(bar().count(), 6);
    const size_t queued = b10.waiting();
    EXPECT_GT(queued, 30u);
    wait(1.45 + 0.1 * static_cast<double>(queued));
    EXPECT_NE(cook().state(), State::Clearing);
    EXPECT_EQ(b10.drops->dropped(), 51);
    wait(0.1);
    EXPECT_EQ(cook().state(), State::Clearing);
    // The first card's pieces in table order, from its first piece on, over the lower cards'.
    auto want = cook::RecipeB_10::pieces(2, 4);
    size_t under = 0;
    for (int c = 0; c < 4; ++c) under += cook::RecipeB_10::pieces(2, c).size();
    for (size_t i = 0; i < 3; ++i) {
        auto* p = b10.matSp->getChildAt(static_cast<int>(under + i));
        EXPECT_FLOAT_EQ(p->x(), want[i].x);
        EXPECT_FLOAT_EQ(p->y(), want[i].y);
        EXPECT_NEAR(p->rotation(), want[i].deg * M_PI / 180, 1e-5);
    }
}

// The oven, the wheel and the plate draw the topped pizza with every card's pieces over the
// cards before it; whatever order the player picks the cards in, the pizza on the board ends
// stacked the same way, so the dish does not change between steps.
TEST_F(PizzaToppingTest, ThePiecesStackInCardOrderWhateverOrderTheCardsArePicked) {
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 5, 1, 4, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        auto& b10 = start(1);
        for (int c : order) pick(b10, c);
        ASSERT_TRUE(until([&] { return b10.waiting() == 0; }, 10));
        frames(20);  // the last piece lands
        // Every piece in drawing order, bottom to top, against the cards' pieces in card order.
        std::vector<std::pair<float, float>> drawn, want;
        std::function<void(engine::display::DisplayObject&)> walk =
            [&](engine::display::DisplayObject& o) {
                auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(&o);
                if (!box) {
                    drawn.emplace_back(o.x(), o.y());
                    return;
                }
                for (int i = 0; i < box->numChildren(); ++i) walk(*box->getChildAt(i));
            };
        walk(*b10.matSp);
        for (int c = 0; c < cook::RecipeB_10::CARDS; ++c)
            for (const auto& p : cook::RecipeB_10::pieces(1, c)) want.emplace_back(p.x, p.y);
        EXPECT_EQ(drawn, want);
        screen().disposeTemporarily();
        frames(1);
    }
}

// Leaving the cooking screen mid-drop: no queued piece falls afterwards. Left to end on its
// own, the step drops all 49 before it ends.
TEST_F(PizzaToppingTest, QueuedPiecesStopWithTheStep) {
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "left" : "ended");
        auto& b10 = start(0);
        int dropped = 0;
        b10.drops->onDrop = [&](engine::display::Image&, const cook::RecipeB_10::Piece&) {
            ++dropped;
        };
        auto drops = b10.drops;  // outlives the step's tear-down
        for (int c = 0; c < 6; ++c) pick(b10, c);
        frames(6);
        if (leave) {
            screen().disposeTemporarily();
            frames(1);
        } else {
            // The clear, then the next step destroys this one.
            ASSERT_TRUE(until([&] { return running("B_13"); }, 10));
        }
        int at = dropped;
        if (leave) {
            EXPECT_LT(at, 49);
        } else {
            EXPECT_EQ(at, 49);
        }
        wait(6);
        EXPECT_EQ(dropped, at);
        EXPECT_EQ(drops->waiting(), 0u);
        if (!leave) screen().disposeTemporarily();
        frames(2);
    }
}

class PizzaOvenTest : public PizzaFixture {
  protected:
    cook::RecipeB_11& start(int menu = 0) {
        cookPizza(menu, {"B_11", "B_13"});
        auto& b11 = step<cook::RecipeB_11>("B_11");
        wait(0.5);
        return b11;
    }
    // The door shut by one move up of `by`.
    void swipe(float by) {
        down({240, 500});
        move({240, 500 + by});
        up({240, 500 + by});
    }
    Point plus() const { return {430, 350}; }
    Point minus() const { return {270, 350}; }
};

TEST_F(PizzaOvenTest, TheDoorSwipesPastTwoUnitsOnly) {
    auto& b11 = start(3);
    EXPECT_EQ(b11.pizza->currentFrame(), 3);
    EXPECT_TRUE(cook().dirGuide()->visible());
    swipe(-2);
    EXPECT_EQ(bar().count(), 0);
    swipe(2.5f);  // the wrong way
    EXPECT_EQ(bar().count(), 0);
    swipe(-2.5f);
    EXPECT_EQ(bar().count(), 1);
    EXPECT_EQ(bar().total(), 3);
    EXPECT_FALSE(cook().dirGuide()->visible());
    wait(0.5);
    EXPECT_EQ(b11.door->currentFrame(), 3);
    EXPECT_TRUE(b11.panel->visible());
}

// The readout shows the time after every change, the minus key's too; only exactly 15:00
// brings the start button.
TEST_F(PizzaOvenTest, TheTimerReadsTheValueAfterEachChange) {
    auto& b11 = start();
    swipe(-5);
    wait(0.6);
    ASSERT_EQ(nowAct(), "timer");
    EXPECT_EQ(b11.timeText->text(), "00:00");
    for (int i = 0; i < 3; ++i) tap(plus());  // short taps: 60 s each
    EXPECT_EQ(b11.time(), 180);
    EXPECT_EQ(b11.timeText->text(), "03:00");
    EXPECT_TRUE(cook().touchGuide()->visible());
    tap(minus());
    EXPECT_EQ(b11.time(), 120);
    EXPECT_EQ(b11.timeText->text(), "02:00");
    tap(plus());
    EXPECT_EQ(b11.timeText->text(), "03:00");
    // Held minus from 180: 02:00, 01:00, 00:00 at 0.1 s intervals, then nothing.
    down(minus());
    std::vector<std::string> seen{b11.timeText->text()};
    for (int f = 0; f < 30; ++f) {
        frames(1);
        if (b11.timeText->text() != seen.back()) seen.push_back(b11.timeText->text());
    }
    up(minus());
    EXPECT_EQ(seen, (std::vector<std::string>{"02:00", "01:00", "00:00"}));
    EXPECT_EQ(b11.time(), 0);
    tap(minus());
    EXPECT_EQ(b11.timeText->text(), "00:00");
    // Held plus from 0: the 15th call, 1.4 s after the touch-down, makes 15:00.
    down(plus());
    int f = 1;
    while (b11.time() < 900 && f < 200) {
        EXPECT_FALSE(b11.startBtn->visible());
        frames(1);
        ++f;
    }
    EXPECT_NEAR(f / 60.0, 1.4, 1.5 / 60);
    EXPECT_EQ(b11.timeText->text(), "15:00");
    EXPECT_TRUE(b11.startBtn->visible());
    wait(0.3);
    EXPECT_EQ(b11.time(), 900);
    up(plus());
    // Still at the start button, on its corner below the label.
    EXPECT_NEAR(stagePos(*cook().touchGuide()).x, cook::kit::OvenTimerStep::START_GUIDE_X, 0.5);
    EXPECT_NEAR(stagePos(*cook().touchGuide()).y, cook::kit::OvenTimerStep::START_GUIDE_Y, 0.5);
    tap(minus());
    EXPECT_EQ(b11.time(), 900);  // the keys are done
}

// The readout's digits stay clear of the keys either side of it, at the widest time it shows.
TEST_F(PizzaOvenTest, TheTimersDigitsStayClearOfItsKeys) {
    auto& b11 = start();
    swipe(-5);
    wait(0.6);
    ASSERT_EQ(nowAct(), "timer");
    auto atlas = Assets::getAtlasToolR();
    for (const char* shown : {"00:00", "08:00", "15:00"}) {
        b11.timeText->setText(shown);
        const auto t = b11.timeText->textBounds();
        ASSERT_GT(t.width, 0) << shown;
        const auto l = b11.timeText->localToGlobal({t.x, t.y});
        const engine::Rect digits{l.x, l.y, t.width, t.height};
        for (const auto& key : {b11.minusKey, b11.plusKey}) {
            const auto f =
                atlas->getFrames(key == b11.minusKey ? "ovenTimerMinus" : "ovenTimerPlus")[0];
            const auto box = pixels::opaqueBox(*atlas, f);
            const auto p = key->localToGlobal({box.x, box.y});
            const engine::Rect painted{p.x, p.y, box.width, box.height};
            EXPECT_FALSE(painted.intersects(digits))
                << shown << ": a key painted at " << painted.x << ".." << painted.x + painted.width
                << " under digits at " << digits.x << ".." << digits.x + digits.width;
        }
    }
}

// From the start button: 301 readouts, one a frame, 15:00 to 00:00; then the door opens on
// the steam and the step clears.
TEST_F(PizzaOvenTest, TheCountDownShowsEveryThreeSecondsOnce) {
    auto& b11 = start();
    swipe(-5);
    wait(0.6);
    down(plus());
    wait(1.5);
    up(plus());
    ASSERT_TRUE(b11.startBtn->visible());
    std::vector<std::string> shown;
    // A push button: the bake starts with the release over it.
    harness().app().touch(TouchPhase::Began, 350, 420);
    frames(1);
    EXPECT_EQ(b11.time(), 900);
    harness().app().touch(TouchPhase::Ended, 350, 420);
    for (int f = 0; f < 400 && b11.panel->visible(); ++f) {
        frames(1);
        if (b11.panel->visible()) shown.push_back(b11.timeText->text());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "14:57");  // 15:00 was shown by the release's own frame
    EXPECT_EQ(shown.back(), "00:03");
    EXPECT_EQ(shown.size(), 299u);
    EXPECT_EQ(b11.timeText->text(), "00:00");
    EXPECT_EQ(bar().count(), 2);
    EXPECT_EQ(b11.door->currentFrame(), 4);
    wait(0.5);
    EXPECT_EQ(nowAct(), "open");
    EXPECT_FALSE(b11.steam->started());
    swipe(2.5f);
    EXPECT_EQ(bar().count(), 3);
    EXPECT_TRUE(b11.steam->started());
    wait(1.05);
    EXPECT_EQ(cook().state(), State::Clearing);
}

// Leaving during the key repeat or the countdown: nothing of the step runs afterwards.
TEST_F(PizzaOvenTest, LeavingMidTimerCallsNothingLater) {
    for (int phase = 0; phase < 2; ++phase) {
        SCOPED_TRACE(phase);
        start();
        swipe(-5);
        wait(0.6);
        down(plus());
        wait(phase == 0 ? 0.5 : 1.6);
        if (phase == 1) {
            up(plus());
            tap({350, 420});
            wait(1);
        }
        int before = engine::core::Juggler::main().size();
        cook().disposeTemporarily();
        up(plus());
        wait(6);
        EXPECT_LE(engine::core::Juggler::main().size(), before);
        EXPECT_FALSE(cook().rewardPaid());
        EXPECT_EQ(cook().state(), State::TornDown);
    }
}

class PizzaSliceTest : public PizzaFixture {
  protected:
    cook::RecipeB_12& start() {
        cookPizza(5, {"B_12", "B_13"});
        auto& b12 = step<cook::RecipeB_12>("B_12");
        wait(0.5 + 0.35);
        return b12;
    }
};

// A stroke counts only past 2 units on each axis the cut runs along, and moves the wheel
// along the axis by the move's x (y for the upright cut).
TEST_F(PizzaSliceTest, StrokesCountPastTwoUnitsAlongTheCutsAxis) {
    auto& b12 = start();
    EXPECT_EQ(b12.pizza->currentFrame(), 5);
    EXPECT_TRUE(cook().shakeGuide()->visible());
    EXPECT_TRUE(b12.line->visible());
    EXPECT_EQ(bar().scoreTotal(), 4);
    struct Case {
        int cut;
        Point move;
        bool counts;
        Point by;
    };
    const std::vector<Case> cases = {
        {0, {2, 0}, false, {0, 0}},        {0, {2.5f, 9}, true, {2.5f, 0}},
        {0, {-3, 0}, true, {-3, 0}},       {1, {9, 2}, false, {0, 0}},
        {1, {0, -2.5f}, true, {0, -2.5f}}, {2, {3, -50}, true, {2.1213f, -2.1213f}},
        {2, {3, 2}, false, {0, 0}},        {2, {-3, -3}, true, {-2.1213f, 2.1213f}},
        {3, {2, 9}, false, {0, 0}},        {3, {4, -3}, true, {2.8284f, 2.8284f}},
    };
    int cut = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("cut " + std::to_string(c.cut) + " move " + std::to_string(c.move.x) + "," +
                     std::to_string(c.move.y));
        while (cut < c.cut) {  // finish the running cut
            auto& w = *b12.vCutter[static_cast<size_t>(cut)];
            Point p = centre(w);
            down(p);
            for (int i = 0; i < 120 && b12.cutActs[static_cast<size_t>(cut)]->count() < 100; ++i)
                move({p.x + (i % 2 ? 5.f : -5.f), p.y + (i % 2 ? 5.f : -5.f)});
            up(p);
            EXPECT_EQ(b12.cutActs[static_cast<size_t>(cut)]->count(), 100);
            EXPECT_FLOAT_EQ(b12.vCutMark[static_cast<size_t>(cut)]->alpha(), 1);
            ++cut;
            wait(0.5 + 0.35);
        }
        auto& w = *b12.vCutter[static_cast<size_t>(cut)];
        Point p = centre(w);
        Point was = stagePos(w);
        int n = b12.cutActs[static_cast<size_t>(cut)]->count();
        down(p);
        EXPECT_FALSE(cook().shakeGuide()->visible());
        EXPECT_FALSE(b12.line->visible());
        move({p.x + c.move.x, p.y + c.move.y});
        up({p.x + c.move.x, p.y + c.move.y});
        EXPECT_EQ(b12.cutActs[static_cast<size_t>(cut)]->count(), n + (c.counts ? 1 : 0));
        Point now = stagePos(w);
        EXPECT_NEAR(now.x - was.x, c.by.x, 1e-3);
        EXPECT_NEAR(now.y - was.y, c.by.y, 1e-3);
    }
}

// The player cuts all four; the counter reads 4 of 4 and the step clears once.
TEST_F(PizzaSliceTest, FourCutsOfAHundredStrokesClearTheStep) {
    auto& b12 = start();
    play();
    ASSERT_TRUE(until([&] { return cook().state() == State::Clearing; }, 40))
        << nowAct() << ::testing::PrintToString(playerLog());
    EXPECT_EQ(bar().done(), 4);
    EXPECT_EQ(b12.strokes(), 400);
    for (auto& m : b12.vCutMark) EXPECT_FLOAT_EQ(m->alpha(), 1);
}

// The plating shows each menu's pizza at once, then the finish button; two quick taps finish
// the dish once.
TEST_F(PizzaStepTest, ThePlatingShowsTheMenusPizzaAndFinishesOnce) {
    for (int menu : {4, 0}) {  // the finish on the first dish of the run
        SCOPED_TRACE(menu);
        trace.clear();
        cookPizza(menu, {"B_13"});
        auto& b13 = step<cook::RecipeB_13>("B_13");
        ASSERT_TRUE(until([&] { return running("B_13"); }, 2));
        frames(1);
        EXPECT_TRUE(b13.pizza->visible());  // zoomed in from the start
        EXPECT_EQ(b13.pizza->currentFrame(), menu);
        EXPECT_EQ(bar().drawn(), bar().total());
        wait(1.0);
        ASSERT_TRUE(b13.comBtn->visible());
        if (menu == 4) {
            wait(0.35);
            Point p = centre(*b13.comBtn);
            tap(p);
            tap(p);
            EXPECT_TRUE(until([&] { return cook().rewardPaid(); }, 4));
            wait(0.5);
            EXPECT_EQ(dishLines(), 1);
        }
        screen().disposeTemporarily();
        frames(2);
    }
}

// Each wheel rolls on its cut: halfway through its strokes, the painted blade lies across the
// line its mark is drawn along (0, 90, -45 and 45 degrees through the mark's centre), and none
// of it reaches up over the progress bar.
TEST_F(PizzaStepTest, EachWheelRollsOnTheLineOfItsCut) {
    cookPizza(0, {"B_12", "B_13"});
    auto& b12 = step<cook::RecipeB_12>("B_12");
    play();
    for (int i = 0; i < cook::RecipeB_12::TOTAL_CUT; ++i) {
        SCOPED_TRACE(i);
        const auto cut = "cut" + std::to_string(i);
        ASSERT_TRUE(until([&] { return nowAct() == cut && bar().count() >= 50; }, 60));
        const auto w = sight::painted(*b12.vCutter[static_cast<size_t>(i)]);
        const auto m = b12.vCutMark[static_cast<size_t>(i)]->getBounds(nullptr);
        const float cx = m.x + m.width / 2, cy = m.y + m.height / 2;
        // The span of the line's own measure (y, x, x + y or y - x) over the blade's corners.
        const float lo[] = {w.top(), w.left(), w.left() + w.top(), w.top() - w.right()};
        const float hi[] = {w.bottom(), w.right(), w.right() + w.bottom(), w.bottom() - w.left()};
        const float on[] = {cy, cx, cx + cy, cy - cx};
        EXPECT_LE(lo[i], on[i]) << "blade " << w.x << "," << w.y << " " << w.width << "x"
                                << w.height;
        EXPECT_GE(hi[i], on[i]) << "blade " << w.x << "," << w.y << " " << w.width << "x"
                                << w.height;
        // Its handle stays under the progress bar.
        const auto b = bar().getBounds(nullptr);
        EXPECT_GE(w.top(), b.y + b.height) << "handle over the bar";
    }
}

}  // namespace game::testing
