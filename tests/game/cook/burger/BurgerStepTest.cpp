// The hamburger shop's steps on the cooking screen: the rules each scene keeps, checked by
// touches (or by the player that follows the guides where only the outcome matters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Button.h"
#include "engine/physics/Body.h"
#include "game/cook/Recipe_E/BurgerLayers.h"
#include "game/cook/Recipe_E/RecipeE_1.h"
#include "game/cook/Recipe_E/RecipeE_12.h"
#include "game/cook/Recipe_E/RecipeE_2.h"
#include "game/cook/Recipe_E/RecipeE_3.h"
#include "game/cook/Recipe_E/RecipeE_6.h"
#include "game/cook/Recipe_E/RecipeE_7.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/cook/menu/MenuObj.h"
#include "game/objects/cook/PhisicsWhisk.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class BurgerStepTest : public BurgerFixture {
  protected:
    void tap(Point p) {
        harness().app().touch(TouchPhase::Began, p.x, p.y);
        frames(1);
        harness().app().touch(TouchPhase::Ended, p.x, p.y);
        frames(1);
    }
    void drag(Point from, Point to, int steps = 10) {
        harness().app().touch(TouchPhase::Began, from.x, from.y);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            harness().app().touch(TouchPhase::Moved, from.x + (to.x - from.x) * f,
                                  from.y + (to.y - from.y) * f);
            frames(1);
        }
        harness().app().touch(TouchPhase::Ended, to.x, to.y);
        frames(1);
    }
    static Point centre(const engine::display::DisplayObject& o) {
        auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

// A picture as the stage shows it.
struct Placed {
    float x, y, rot, sx, sy;
};
std::vector<Placed> placedIn(const engine::display::DisplayObjectContainer& layer) {
    std::vector<Placed> out;
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto* c = layer.getChildAt(i);
        auto p = layer.localToGlobal({c->x(), c->y()});
        out.push_back({p.x, p.y, c->rotation(), c->scaleX(), c->scaleY()});
    }
    return out;
}

TEST_F(BurgerStepTest, ThePlatingRebuildsTheStackMovedLeftAndUp) {
    cookSteps(1, {"E_6", "E_12"});  // the steak: turned leaves, a scaled cheese
    play();
    auto& e6 = step<cook::RecipeE_6>("E_6");
    ASSERT_TRUE(until([&] { return running("E_6") && nowAct() == "cream"; }))
        << nowAct() << ::testing::PrintToString(playerLog());
    ASSERT_TRUE(until([&] { return e6.waiting() == 0; }, 2));
    wait(0.3);  // the last drop has landed
    auto stack = placedIn(*e6.matSp);
    const auto picks = cook().tmpObj().getList("deco");
    ASSERT_EQ(picks.size(), 6u);
    auto sorted = picks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    auto want = cook::BurgerLayers::stack(1, picks);
    ASSERT_EQ(stack.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(stack[i].x, want[i].x, 0.01);
        EXPECT_NEAR(stack[i].y, want[i].y, 0.01);
    }
    ASSERT_TRUE(until([&] { return running("E_12"); }))
        << nowAct() << " " << bar().count() << "/" << bar().total() << " "
        << ::testing::PrintToString(playerLog());
    int sauce = cook().tmpObj().getInt("sauce", -1);
    EXPECT_GE(sauce, 0);
    EXPECT_LE(sauce, 3);
    auto& e12 = step<cook::RecipeE_12>("E_12");
    auto plated = placedIn(*e12.matSp);
    ASSERT_EQ(plated.size(), stack.size());
    for (size_t i = 0; i < stack.size(); ++i) {
        EXPECT_NEAR(plated[i].x, stack[i].x - 60, 0.01) << i;
        EXPECT_NEAR(plated[i].y, stack[i].y - 15, 0.01) << i;
        EXPECT_NEAR(plated[i].rot, stack[i].rot, 1e-5) << i;
        EXPECT_FLOAT_EQ(plated[i].sx, stack[i].sx);
        EXPECT_FLOAT_EQ(plated[i].sy, stack[i].sy);
    }
    EXPECT_EQ(e12.sauce->currentFrame(), sauce);
    ASSERT_TRUE(until([&] { return dishLines() == 1; }));
}

// What the menu is named for, cooked in the step before the stack, shows in the stack and on the
// plate: no more than half of it under the layers picked after it, whether the cards are picked
// in the order they stand or in the order of their layers.
struct FillingCase {
    int menu;
    std::vector<int> picks;
    std::vector<std::pair<std::string, int>> shown;  // frame, pieces
};
void PrintTo(const FillingCase& c, std::ostream* os) {
    *os << "menu " << c.menu << " picks " << ::testing::PrintToString(c.picks);
}
class BurgerFillingTest : public BurgerStepTest,
                          public ::testing::WithParamInterface<FillingCase> {};

int piecesOf(const engine::display::DisplayObjectContainer& layer, const std::string& frame) {
    int n = 0;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto* img = dynamic_cast<engine::display::Image*>(layer.getChildAt(i));
            img && img->frame().name == frame)
            ++n;
    return n;
}

TEST_P(BurgerFillingTest, TheCookedFillingShowsInTheStackAndOnThePlate) {
    const auto& c = GetParam();
    cookSteps(c.menu, {"E_6", "E_12"});
    ASSERT_TRUE(until([&] { return running("E_6") && nowAct() == "menu"; }, 3));
    wait(1);  // the cards take touches
    for (int card : c.picks)
        tap({60.f + static_cast<float>(card % 2) * 360,
             400.f + static_cast<float>(card / 2) * 120});
    EXPECT_EQ(cook().tmpObj().getList("deco"), c.picks);
    play();
    auto& e6 = step<cook::RecipeE_6>("E_6");
    ASSERT_TRUE(until([&] { return running("E_6") && e6.waiting() == 0; }, 5));
    wait(0.3);  // the last piece has landed
    for (const auto& [frame, count] : c.shown) {
        EXPECT_EQ(piecesOf(*e6.matSp, frame), count) << frame;
        EXPECT_LE(sight::shareCoveredByLater(*e6.matSp, frame), 0.5f) << "E_6 " << frame;
    }
    ASSERT_TRUE(until([&] { return running("E_12"); })) << playerResult;
    auto& e12 = step<cook::RecipeE_12>("E_12");
    for (const auto& [frame, count] : c.shown) {
        EXPECT_EQ(piecesOf(*e12.matSp, frame), count) << frame;
        EXPECT_LE(sight::shareCoveredByLater(*e12.matSp, frame), 0.5f) << "E_12 " << frame;
    }
}

// Steak: card 0 the steak, mat1 (card 2 the bottom lettuce, layer 0). Bacon egg: card 1 two bacon
// strips, mat3 (layer 0); card 2 the fried egg, mat10; card 0 layer 1.
INSTANTIATE_TEST_SUITE_P(
    Menus, BurgerFillingTest,
    ::testing::Values(FillingCase{1, {0, 1, 2, 3, 4, 5}, {{"mat10000", 1}}},
                      FillingCase{1, {2, 0, 4, 5, 3, 1}, {{"mat10000", 1}}},
                      FillingCase{2, {0, 1, 2, 3, 4, 5}, {{"mat30000", 2}, {"mat100000", 1}}},
                      FillingCase{2, {1, 0, 2, 3, 4, 5}, {{"mat30000", 2}, {"mat100000", 1}}}));

// Every piece of the stack lies on the bottom bun, in the stack and on the plate: none reaches
// more than a little past its sides (a lettuce leaf's or a cheese slice's ends may peek out), and
// none lies over the crust's front below the bun's cut face, so nothing hangs out over the plate
// or the tray.
// A layer lies lowest when its card is picked first, so each menu is built with each card first
// (the rest in the order they stand).
struct WidthCase {
    int menu, first;
};
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "menu " << c.menu << " card " << c.first << " first";
}
class BurgerWidthTest : public BurgerStepTest, public ::testing::WithParamInterface<WidthCase> {};

// The pieces of `layer` that reach past the sides of the bun `bun` or down onto its front.
std::vector<std::string> outOfTheBun(const engine::display::DisplayObjectContainer& layer,
                                     const engine::display::Image& bun) {
    constexpr float PEEK = 10;  // px a piece may reach past the bun's side
    constexpr float LIP = 14;   // the crust's front below the cut face, at the bun's foot
    const engine::Rect b = sight::painted(bun);
    std::vector<std::string> out;
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto* img = dynamic_cast<engine::display::Image*>(layer.getChildAt(i));
        if (!img) continue;
        const engine::Rect p =
            img->rotation() == 0 ? sight::painted(*img) : img->getBounds(nullptr);
        const std::string at = img->frame().name + " at " + std::to_string(p.x) + "," +
                               std::to_string(p.y) + " " + std::to_string(p.width) + "x" +
                               std::to_string(p.height);
        if (p.left() < b.left() - PEEK) out.push_back(at + " hangs out on the left");
        if (p.right() > b.right() + PEEK) out.push_back(at + " hangs out on the right");
        if (p.bottom() > b.bottom() - LIP) out.push_back(at + " lies over the bun's front");
    }
    return out;
}

TEST_P(BurgerWidthTest, NoPieceHangsOutOfTheBun) {
    const auto [menu, first] = GetParam();
    cookSteps(menu, {"E_6", "E_12"});
    ASSERT_TRUE(until([&] { return running("E_6") && nowAct() == "menu"; }, 3));
    wait(1);  // the cards take touches
    std::vector<int> picks = {first};
    for (int card = 0; card < 6; ++card)
        if (card != first) picks.push_back(card);
    for (int card : picks)
        tap({60.f + static_cast<float>(card % 2) * 360,
             400.f + static_cast<float>(card / 2) * 120});
    ASSERT_EQ(cook().tmpObj().getList("deco"), picks);
    play();
    auto& e6 = step<cook::RecipeE_6>("E_6");
    ASSERT_TRUE(until([&] { return running("E_6") && nowAct() == "breadT"; }, 40)) << playerResult;
    ASSERT_EQ(e6.waiting(), 0u);
    auto* bun = sight::find(e6, "breadB0000");
    ASSERT_TRUE(bun);
    ASSERT_EQ(
        e6.matSp->numChildren(),
        static_cast<int>(cook::BurgerLayers::stack(menu, cook().tmpObj().getList("deco")).size()));
    auto faults = outOfTheBun(*e6.matSp, *bun);
    EXPECT_TRUE(faults.empty()) << "E_6: " << ::testing::PrintToString(faults);
    ASSERT_TRUE(until([&] { return running("E_12"); }, 20)) << playerResult;
    auto& e12 = step<cook::RecipeE_12>("E_12");
    auto* plated = sight::find(e12, "breadB0000");
    ASSERT_TRUE(plated);
    ASSERT_GT(e12.matSp->numChildren(), 0);
    faults = outOfTheBun(*e12.matSp, *plated);
    EXPECT_TRUE(faults.empty()) << "E_12: " << ::testing::PrintToString(faults);
}

std::vector<WidthCase> everyFirstCard() {
    std::vector<WidthCase> out;
    for (int menu = 0; menu < 6; ++menu)
        for (int first = 0; first < 6; ++first) out.push_back({menu, first});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Menus, BurgerWidthTest, ::testing::ValuesIn(everyFirstCard()),
                         [](const ::testing::TestParamInfo<WidthCase>& i) {
                             return "menu" + std::to_string(i.param.menu) + "_card" +
                                    std::to_string(i.param.first) + "first";
                         });

TEST_F(BurgerStepTest, APickDropsItsPiecesAfterTheOnesStillWaitingAndTheNextAtOnce) {
    cookSteps(1, {"E_6", "E_12"});  // the steak: card 1 holds five leaves, card 0 one patty
    auto& e6 = step<cook::RecipeE_6>("E_6");
    ASSERT_TRUE(until([&] { return e6.layers->menu() != nullptr; }, 1));
    auto& cards = dynamic_cast<cook::kit::CardMenu*>(e6.layers->menu())->menu()->cards();
    ASSERT_TRUE(until([&] { return cards[1]->answering(); }, 2));
    auto press = [&](int card) {
        auto p = centre(*cards[static_cast<size_t>(card)]);
        harness().app().touch(TouchPhase::Began, p.x, p.y);
        frames(1);
        harness().app().touch(TouchPhase::Ended, p.x, p.y);
    };
    press(1);
    EXPECT_EQ(e6.matSp->numChildren(), 1);  // the first leaf at the pick
    EXPECT_EQ(e6.waiting(), 4u);
    frames(6);  // 0.1 s: the second leaf
    EXPECT_EQ(e6.matSp->numChildren(), 2);
    press(0);  // the third leaf drops at once; the patty waits behind the last two leaves
    EXPECT_EQ(e6.matSp->numChildren(), 3);
    EXPECT_EQ(e6.waiting(), 3u);
    wait(0.5);
    ASSERT_EQ(e6.matSp->numChildren(), 6);
    EXPECT_EQ(e6.waiting(), 0u);
    wait(0.3);
    auto* patty = e6.matSp->getChildAt(5);
    // Card 0 is layer 1, picked second (k = 1): at its table place, over the leaves.
    EXPECT_FLOAT_EQ(patty->x(), 240);
    EXPECT_FLOAT_EQ(patty->y(), 522);
    auto* firstLeaf = e6.matSp->getChildAt(0);
    EXPECT_FLOAT_EQ(firstLeaf->y(), 496 + 5 * 15);  // layer 5 picked first
    EXPECT_EQ(bar().count(), 2);
}

TEST_F(BurgerStepTest, TheSideDishChoiceInsertsItsTwoStepsOnce) {
    for (int side : {0, 1}) {
        cookSteps(0, {"E_7", "E_12"});
        auto& e7 = step<cook::RecipeE_7>("E_7");
        ASSERT_TRUE(until([&] { return e7.menu->menu() != nullptr; }, 1));
        auto& cards = dynamic_cast<cook::kit::CardMenu*>(e7.menu->menu())->menu()->cards();
        ASSERT_EQ(cards.size(), 2u);
        ASSERT_TRUE(until([&] { return cards[0]->answering() && cards[1]->answering(); }, 2));
        tap(centre(*cards[static_cast<size_t>(side)]));
        tap(centre(*cards[static_cast<size_t>(1 - side)]));
        tap(centre(*cards[static_cast<size_t>(side)]));
        EXPECT_EQ(cook().tmpObj().getInt("side", -1), side);
        std::vector<std::string> want = side == 0
                                            ? std::vector<std::string>{"E_8", "E_9", "E_12"}
                                            : std::vector<std::string>{"E_10", "E_11", "E_12"};
        std::vector<std::string> rest(cook().stepArr().begin(), cook().stepArr().end());
        EXPECT_EQ(rest, want);
        EXPECT_TRUE(cards[0]->visible() && cards[1]->visible());  // they stay shown
        // No clear effect: the next step follows at once after the pick's half second.
        ASSERT_TRUE(until([&] { return now() && now()->stepName() == want[0]; }, 1.5));
        EXPECT_FALSE(cook().rewardPaid());
        cook().disposeTemporarily();
        frames(2);
    }
}

TEST_F(BurgerStepTest, TheGridironGrillsAHundredTicksWhateverTheDragsAndKeepsTheItemInItsBox) {
    cookSteps(0, {"E_2"});
    auto& e2 = step<cook::RecipeE_2>("E_2");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "roastMat"; }));
    stopPlayer();
    auto* item = e2.item();
    const int startTicks = e2.grill->ticks();
    // Shove it far beyond every edge while it grills.
    const Point far[] = {{0, 0}, {480, 800}, {0, 800}, {480, 0}};
    int frame = 0;
    for (const auto& to : far) {
        Point from = {item->x(), item->y()};
        harness().app().touch(TouchPhase::Began, from.x, from.y);
        frames(1);
        for (int i = 1; i <= 6; ++i) {
            harness().app().touch(TouchPhase::Moved, from.x + (to.x - from.x) * i / 6.f,
                                  from.y + (to.y - from.y) * i / 6.f);
            frames(1);
            EXPECT_GE(item->x(), cook::RecipeE_2::MIN_X);
            EXPECT_LE(item->x(), cook::RecipeE_2::MAX_X);
            EXPECT_GE(item->y(), cook::RecipeE_2::MIN_Y);
            EXPECT_LE(item->y(), cook::RecipeE_2::MAX_Y);
        }
        harness().app().touch(TouchPhase::Ended, to.x, to.y);
        frames(1);
        frame += 8;
    }
    EXPECT_FLOAT_EQ(item->x(), cook::RecipeE_2::MAX_X);
    EXPECT_FLOAT_EQ(item->y(), cook::RecipeE_2::MIN_Y);
    // A tick each 0.02 s (five frames in six), as if nobody had touched it.
    EXPECT_NEAR(e2.grill->ticks() - startTicks, frame * 5 / 6, 1);
    ASSERT_TRUE(until([&] { return nowAct() == "removeMat"; }, 5));
    EXPECT_EQ(e2.grill->ticks(), 100);
    EXPECT_EQ(bar().count(), 100);
    EXPECT_NEAR(item->endAlpha(), 1.0, 1e-9);
}

TEST_F(BurgerStepTest, TakingOffCountsTheItemsPlaceLeftOfOneHundredWithinTheBand) {
    struct Case {
        Point to;
        bool off;
    };
    // The gridiron's take-out: x < 100 and 200 <= y <= 550.
    const Case cases[] = {{{99, 430}, true},  {{100, 430}, false}, {{60, 200}, true},
                          {{60, 199}, false}, {{60, 550}, true},   {{60, 551}, false}};
    for (const auto& c : cases) {
        cookSteps(4, {"E_2"});  // no seasoning
        auto& e2 = step<cook::RecipeE_2>("E_2");
        play();
        ASSERT_TRUE(until([&] { return nowAct() == "removeMat"; }));
        stopPlayer();
        frames(2);
        drag({200, 450}, c.to);
        wait(0.1);
        EXPECT_EQ(e2.vMat[2]->visible(), c.off) << c.to.x << "," << c.to.y;
        EXPECT_EQ(e2.item()->visible(), !c.off) << c.to.x << "," << c.to.y;
        cook().disposeTemporarily();
        frames(2);
    }
}

TEST_F(BurgerStepTest, PanRoastingNeverPassesAHundredTicksWhileTheTurnerWorksToo) {
    cookSteps(5, {"E_3"});  // five shrimps: a move over several counts once
    auto& e3 = step<cook::RecipeE_3>("E_3");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "roastMat"; }));
    int most = 0;
    ASSERT_TRUE(until(
        [&] {
            most = std::max(most, e3.roastMat->count());
            return nowAct() == "removeMat";
        },
        15));
    EXPECT_EQ(most, 100);
    EXPECT_EQ(e3.roastMat->count(), 100);
    EXPECT_EQ(bar().count(), 100);
    for (auto* p : e3.vRoast) EXPECT_NEAR(p->endAlpha(), 1.0, 1e-9);
}

// The pan's pieces lie in the physics pan, so the turner pushes them about; the roast action
// drives the same pan.
TEST_F(BurgerStepTest, ThePansPiecesAreBodiesOfTheOnePhysicsPanTheTurnerDrives) {
    cookSteps(5, {"E_3"});
    auto& e3 = step<cook::RecipeE_3>("E_3");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "roastMat"; }));
    ASSERT_NE(e3.whisk, nullptr);
    EXPECT_EQ(static_cast<cook::kit::PaddleWorld*>(e3.roastMat->world),
              dynamic_cast<cook::kit::PaddleWorld*>(e3.whisk.get()));
    ASSERT_EQ(e3.vRoast.size(), 5u);
    for (auto* p : e3.vRoast) {
        int bodies = 0;
        for (auto* b : e3.whisk->pool()) bodies += b->inWorld() && e3.whisk->itemOf(b) == p;
        EXPECT_EQ(bodies, 1);
    }
}

TEST_F(BurgerStepTest, TheGriddleToastsOnlyUnderTheTurner) {
    cookSteps(0, {"E_1", "E_12"});
    auto& e1 = step<cook::RecipeE_1>("E_1");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "roastT"; }));
    stopPlayer();
    wait(3);
    EXPECT_EQ(e1.roasts[0]->count(), 0);  // nothing toasts by itself
    EXPECT_EQ(bar().scoreTotal(), 2);
    play();
    int most = 0;
    ASSERT_TRUE(until([&] {
        most = std::max(most, e1.roasts[0]->count());
        return nowAct() == "outT";
    }));
    EXPECT_EQ(most, 100);
    EXPECT_EQ(bar().done(), 1);
    ASSERT_TRUE(until([&] { return nowAct() == "outB"; }));
    EXPECT_EQ(e1.roasts[1]->count(), 100);
    EXPECT_EQ(bar().done(), 2);
    ASSERT_TRUE(until([&] { return running("E_12"); }));
}

TEST_F(BurgerStepTest, TheStirringTickSoundsEveryTwentyTicksInThePanAndEveryThirtyOnTheGriddle) {
    struct Case {
        int menu;
        const char* step;
        const char* from;
        const char* to;
        int sounds;  // ticks 1, 21, 41, 61, 81 / ticks 1, 31, 61, 91
    };
    const Case cases[] = {{5, "E_3", "addMat", "removeMat", 5}, {0, "E_1", "breadT", "outT", 4}};
    for (const auto& c : cases) {
        cookSteps(c.menu, {c.step, "E_12"});
        play();
        ASSERT_TRUE(until([&] { return nowAct() == c.from; })) << c.step;
        sound().clearLog();
        ASSERT_TRUE(until([&] { return nowAct() == c.to; })) << c.step;
        int n = 0;
        for (const auto& l : sound().log())
            n += l == std::string("sound ") + manager::SOUND_HOOK_IN ||
                 l == std::string("sound ") + manager::SOUND_HOOK_OUT;
        EXPECT_EQ(n, c.sounds) << c.step;
        stopPlayer();
        cook().disposeTemporarily();
        frames(2);
    }
}

TEST_F(BurgerStepTest, ThePlatingPaysOnceHoweverOftenTheFinishButtonIsTapped) {
    cookSteps(0, {"E_12"});
    auto& e12 = step<cook::RecipeE_12>("E_12");
    ASSERT_TRUE(until([&] { return e12.comBtn->enabled(); }, 3));
    Point p = centre(*e12.comBtn);
    tap(p);
    tap(p);
    frames(10);
    tap(p);
    ASSERT_TRUE(until([&] { return cook().rewardPaid(); }, 3));
    wait(4);
    EXPECT_EQ(dishLines(), 1);
}

TEST_F(BurgerStepTest, TheCornSaladSideIsCookedFromItsGuides) {
    cookSteps(0, {"E_10", "E_11", "E_12"});
    cook().tmpObj().setInt("side", 1);
    play();
    ASSERT_TRUE(until([&] { return running("E_12"); }, 240)) << playerResult;
    EXPECT_EQ(step<cook::RecipeE_12>("E_12").side->currentFrame(), 1);
    ASSERT_TRUE(until([&] { return dishLines() == 1; })) << playerResult;
}

TEST_F(BurgerStepTest, TheBaconComesOutAndTheEggStaysInThePanUnturned) {
    cookSteps(2, {"E_3", "E_12"});
    auto& e3 = step<cook::RecipeE_3>("E_3");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "addEgg"; })) << playerResult;
    EXPECT_TRUE(e3.vRoast.empty());  // the bacon went out with the physics pan's bodies
    for (auto& b : e3.vTRoast[0]) EXPECT_FALSE(b->visible());
    ASSERT_TRUE(until([&] { return cook().state() == cook::CookObj::State::Clearing; }))
        << playerResult;
    auto* egg = e3.vTRoast[1][0].get();
    ASSERT_EQ(e3.vRoast, std::vector<cook::ChangeObj*>{egg});
    EXPECT_TRUE(egg->visible());
    EXPECT_FLOAT_EQ(egg->rotation(), 0);
    EXPECT_NEAR(egg->endAlpha(), 1.0, 1e-9);
    EXPECT_EQ(e3.roastMat->count(), 100);
}

// Leaving the cooking screen at several moments of every scene: nothing of a torn-down step
// runs afterwards (the sanitizers watch every call).
struct Leave {
    int menu;
    const char* step;
    double at;
};
class BurgerLeaveTest : public BurgerFixture, public ::testing::WithParamInterface<Leave> {};

TEST_P(BurgerLeaveTest, NothingRunsAfterTheScreenIsLeft) {
    const Leave l = GetParam();
    cookSteps(l.menu, {l.step, "E_12"});
    play();
    wait(l.at);
    cook().disposeTemporarily();
    stopPlayer();
    wait(6);
    EXPECT_EQ(dishLines(), 0);
    EXPECT_FALSE(cook().rewardPaid());
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, BurgerLeaveTest,
    ::testing::Values(Leave{0, "E_1", 0.4}, Leave{0, "E_1", 3}, Leave{0, "E_1", 9},
                      Leave{0, "E_2", 1.2}, Leave{0, "E_2", 4}, Leave{0, "E_2", 7},
                      Leave{2, "E_3", 2}, Leave{2, "E_3", 9}, Leave{2, "E_3", 20},
                      Leave{3, "E_3", 6}, Leave{5, "E_3", 12}, Leave{0, "E_6", 1},
                      Leave{0, "E_6", 3.3}, Leave{0, "E_6", 8}, Leave{0, "E_7", 0.4},
                      Leave{0, "E_7", 1.1}, Leave{0, "E_9", 5}, Leave{0, "E_9", 14},
                      Leave{0, "E_11", 2}, Leave{0, "E_11", 9}, Leave{0, "E_12", 0.6},
                      Leave{0, "E_12", 2.2}),
    [](const ::testing::TestParamInfo<Leave>& i) {
        std::string at = std::to_string(static_cast<int>(i.param.at * 10));
        return std::string(i.param.step) + "_menu" + std::to_string(i.param.menu) + "_at" + at;
    });

}  // namespace game::testing
