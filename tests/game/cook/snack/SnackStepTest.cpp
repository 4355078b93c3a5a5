// The snack shop's steps: their tables against lists typed here by hand, and the edges of their
// gestures, reached by the player that follows the guides and then touched by the test.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Assets.h"
#include "game/Main.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/Recipe_F/RecipeF_10.h"
#include "game/cook/Recipe_F/RecipeF_2.h"
#include "game/cook/Recipe_F/RecipeF_3.h"
#include "game/cook/Recipe_F/RecipeF_4.h"
#include "game/cook/Recipe_F/RecipeF_6.h"
#include "game/cook/Recipe_F/RecipeF_7.h"
#include "game/cook/kit/StirAction.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/snack/SnackFixture.h"

namespace game::testing {

using engine::Point;
using Strings = std::vector<std::string>;

class SnackStepTest : public SnackFixture {};

// The action lists, typed here by hand, menu by menu.
TEST(SnackTables, TheActionListsAreTheListsTypedHere) {
    EXPECT_EQ(cook::RecipeF_2::actionsOf(0),
              (Strings{"gochujang", "soy", "addMat", "sugar", "gochujangMix"}));
    EXPECT_EQ(cook::RecipeF_2::actionsOf(1),
              (Strings{"addMat", "removeMat", "addMat", "removeMat", "addMat", "removeMat",
                       "addMat", "removeMat", "addMat", "removeMat"}));
    EXPECT_EQ(cook::RecipeF_2::clipsOf(0), (std::vector<int>{0}));
    EXPECT_EQ(cook::RecipeF_2::clipsOf(1), (std::vector<int>{1, 2, 3, 4, 5}));
    struct Window {
        int clip;
        float x, y;
    };
    const Window text[] = {
        {1, 200, 390}, {2, 190, 430}, {3, 180, 420}, {4, 180, 400}, {5, 180, 410}};
    ASSERT_EQ(cook::RecipeF_2::windows().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(cook::RecipeF_2::windows()[i].clip, text[i].clip);
        EXPECT_FLOAT_EQ(cook::RecipeF_2::windows()[i].x, text[i].x);
        EXPECT_FLOAT_EQ(cook::RecipeF_2::windows()[i].y, text[i].y);
    }
    auto f4 = cook::RecipeF_4::flowOf(0);
    EXPECT_EQ(f4.clips, (std::vector<int>{0}));
    EXPECT_EQ(f4.waterEnd, 0);
    EXPECT_EQ(f4.actions, (Strings{"water", "fire", "addMat", "salt", "boiling"}));
    f4 = cook::RecipeF_4::flowOf(3);
    EXPECT_EQ(f4.clips, (std::vector<int>{1, 2}));
    EXPECT_EQ(f4.waterEnd, 1);
    EXPECT_EQ(f4.actions, (Strings{"water", "fire", "addMat", "close", "boiling", "open",
                                   "removeMat", "addMat"}));
    struct Plating {
        bool steam;
        std::vector<int> garnishes;
        Strings actions;
        double first;
    };
    const Plating plating[] = {{true, {0}, {"addMat", "showBtn"}, 0.5},
                               {false, {}, {"show", "showBtn"}, 0.5},
                               {true, {}, {"salt", "pepper", "showBtn"}, 0.5},
                               {true, {1}, {"oden", "addMat", "showBtn"}, 0.8}};
    for (int m = 0; m < 4; ++m) {
        auto p = cook::RecipeF_6::platingOf(m);
        EXPECT_EQ(p.steam, plating[m].steam) << m;
        EXPECT_EQ(p.garnishes, plating[m].garnishes) << m;
        EXPECT_EQ(p.actions, plating[m].actions) << m;
        EXPECT_DOUBLE_EQ(p.firstAfter, plating[m].first) << m;
    }
    const std::pair<float, float> odeng[] = {
        {270, 400}, {160, 430}, {110, 450}, {305, 450}, {370, 450}};
    ASSERT_EQ(cook::RecipeF_6::odeng().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cook::RecipeF_6::odeng()[static_cast<size_t>(i)].id, i);
        EXPECT_FLOAT_EQ(cook::RecipeF_6::odeng()[static_cast<size_t>(i)].x, odeng[i].first);
        EXPECT_FLOAT_EQ(cook::RecipeF_6::odeng()[static_cast<size_t>(i)].y, odeng[i].second);
    }
}

// A sheet is threaded by one move of more than 5 px down that began on it; the step then
// hands straight on to the next one.
TEST_F(SnackStepTest, TheSkewerThreadsOnASingleMovePastFivePixelsDown) {
    cookSnack(3, {"F_10", "F_4"});
    auto& f10 = step<cook::RecipeF_10>("F_10");
    EXPECT_FALSE(cook().bubbleObj()->text().empty());  // English has its own line
    ASSERT_TRUE(reach("F_10", "addMat", 5));
    auto& sheet = *f10.vMat[0];
    down({240, 300});  // still sliding in: nothing listens yet
    move({240, 320});
    up({240, 320});
    EXPECT_TRUE(sheet.visible());
    wait(0.35);
    stroke({240, 280}, {0, 5}, 8);  // slow: every move exactly 5 px
    EXPECT_TRUE(sheet.visible());
    stroke({100, 200}, {0, 30}, 4);  // begun beside the sheet, crossing it
    EXPECT_TRUE(sheet.visible());
    stroke({240, 280}, {0, 6}, 1);
    EXPECT_FALSE(sheet.visible());
    EXPECT_TRUE(f10.vOden[0]->visible());
    ASSERT_TRUE(reach("F_10", "out", 1));
    ASSERT_TRUE(reach("F_10", "addMat", 3));
    wait(0.35);
    auto& second = *f10.vMat[1];
    EXPECT_TRUE(second.visible());
    stroke({240, 280}, {0, 40}, 3);
    EXPECT_FALSE(second.visible());
    // No clear effect: the next step's cover comes 1 s after the threading.
    ASSERT_TRUE(until([&] { return running("F_4"); }, 2.0));
}

// Each sheet, once it has slid in and waits for its swipe, lies whole on the stage under the
// progress bar, as do the stick and the fish cake threaded on it; none lies half off the stage.
TEST_F(SnackStepTest, TheSkewerScenesPicturesLieOnTheStageUnderTheBar) {
    cookSnack(3, {"F_10", "F_4"});
    auto& f10 = step<cook::RecipeF_10>("F_10");
    const auto b = bar().getBounds(nullptr);
    const float barBottom = b.y + b.height;
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("sheet " + std::to_string(k));
        if (k == 1) {
            ASSERT_TRUE(reach("F_10", "out", 1));
        }
        ASSERT_TRUE(reach("F_10", "addMat", 5));
        wait(0.35);
        auto& sheet = *f10.vMat[k];
        ASSERT_TRUE(sheet.visible());
        const auto box = pixels::opaqueBox(*Assets::getAtlasCook(5), sheet.frame());
        ASSERT_FALSE(box.empty());
        EXPECT_GE(sheet.localToGlobal({box.x, box.y}).y, barBottom);
        std::vector<engine::display::Image*> shown{&sheet, f10.stick.get()};
        for (auto& o : f10.vOden) {
            if (o->visible()) shown.push_back(o.get());
        }
        for (auto* o : shown) {
            // What is painted of it, on the stage.
            const auto p = pixels::opaqueBox(*Assets::getAtlasCook(5), o->frame());
            const auto a = o->localToGlobal({p.x, p.y});
            const auto z = o->localToGlobal({p.x + p.width, p.y + p.height});
            // Wholly out of view (the first skewer once it has left) or wholly on the stage.
            const bool out = z.x <= 0 || a.x >= 480;
            EXPECT_TRUE(out || (a.x >= 0 && a.y >= 0 && z.x <= 480 && z.y <= 800))
                << o->frame().name << " half off the stage: (" << a.x << "," << a.y << ")-(" << z.x
                << "," << z.y << ")";
        }
        stroke({240, 280}, {0, 6}, 1);
        EXPECT_FALSE(sheet.visible());
    }
}

TEST_F(SnackStepTest, TheSkewerSpeaksJapaneseToo) {
    Main::LANG = "ja";
    cookSnack(3, {"F_10", "F_4"});
    Main::LANG = "en";
    EXPECT_EQ(cook().bubbleObj()->text(), "練り物を\n串に刺そう.");
}

// The garnish lands when its centre is strictly within 100 of (240,450).
TEST_F(SnackStepTest, TheEggHalfLandsOnlyNearerThanAHundred) {
    cookSnack(0, {"F_6"});
    auto& f6 = step<cook::RecipeF_6>("F_6");
    ASSERT_TRUE(reach("F_6", "addMat", 3));
    wait(0.35);
    auto& egg = *f6.vMat[0];
    // Without a move: judged at the offer point, about 189 away.
    down({400, 350});
    up({400, 350});
    EXPECT_TRUE(egg.visible());
    stroke({400, 350}, {-160 / 4.f, 0}, 4);  // to (240,350): exactly 100
    EXPECT_TRUE(egg.visible());
    EXPECT_FLOAT_EQ(egg.x(), 400);
    stroke({400, 350}, {-160 / 4.f, 1 / 4.f}, 4);  // 99 away
    EXPECT_FALSE(egg.visible());
    EXPECT_TRUE(f6.pic("dishEgg0000")->visible());
    ASSERT_TRUE(until([&] { return f6.comBtn->visible(); }, 2));
}

// The fried piece comes out left of x 120; at 120 it drops back into the oil.
TEST_F(SnackStepTest, TheFriedPieceComesOutLeftOf120) {
    cookSnack(1, {"F_7", "F_6"});
    play();
    auto& f7 = step<cook::RecipeF_7>("F_7");
    ASSERT_TRUE(reach("F_7", "fryfMat", 60)) << ::testing::PrintToString(playerLog());
    stopPlayer();
    ASSERT_TRUE(reach("F_7", "removeFMat", 5));
    EXPECT_DOUBLE_EQ(f7.fMat->endAlpha(), 1);  // 100 ticks fried it through
    wait(0.1);
    stroke({200, 460}, {-40, 0}, 2);  // released at x 120
    EXPECT_FALSE(f7.mat->visible());
    EXPECT_TRUE(f7.piece->visible());
    EXPECT_EQ(nowAct(), "removeFMat");
    stroke({200, 460}, {-81 / 2.f, 0}, 2);  // at 119.5
    EXPECT_TRUE(f7.mat->visible());
    EXPECT_TRUE(until([&] { return running("F_6"); }, 4));
}

// Each fried-food piece is seen going into the batter and coming out coated: its window reaches
// down to the batter's seen surface, between the batter's top and the bowl front, so the piece
// resting on that line sinks through it, and it comes back up on its battered frame.
TEST_F(SnackStepTest, EachPieceSinksIntoTheBatterAndComesUpCoated) {
    cookSnack(1, {"F_2", "F_7", "F_6"});
    auto& f2 = step<cook::RecipeF_2>("F_2");
    auto cook5 = Assets::getAtlasCook(5);
    auto onStage = [](const engine::display::DisplayObject& o, const engine::Rect& r) {
        const auto a = o.localToGlobal({r.x, r.y});
        const auto z = o.localToGlobal({r.x + r.width, r.y + r.height});
        return engine::Rect{a.x, a.y, z.x - a.x, z.y - a.y};
    };
    const auto batter = onStage(*f2.batter, pixels::opaqueBox(*cook5, f2.batter->frame()));
    const auto front =
        onStage(*f2.bowlF, pixels::opaqueBox(*Assets::getAtlasToolR(), f2.bowlF->frame()));
    ASSERT_EQ(f2.vDip.size(), 5u);
    play();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("window " + std::to_string(i));
        auto& clip = *f2.vDip[i];
        auto* win = clip.parent();
        ASSERT_TRUE(win && win->clipRect());
        const float foot = win->y() + win->clipRect()->height;
        EXPECT_GE(foot, batter.y + 4) << "the piece sinks above the batter";
        EXPECT_LE(foot, front.y) << "the piece sinks behind the bowl front";
        for (int f = 0; f < 2; ++f) {
            const auto box = pixels::opaqueBox(*cook5, clip.frames()[static_cast<size_t>(f)]);
            ASSERT_FALSE(box.empty());
            const float left = win->x() + box.x, right = left + box.width;
            EXPECT_GE(box.y + box.height, win->clipRect()->height - 8)
                << "frame " << f << " floats above the line it sinks through";
            EXPECT_GE(left, batter.x) << "frame " << f;
            EXPECT_LE(right, batter.x + batter.width) << "frame " << f;
        }
        ASSERT_TRUE(until([&] { return clip.visible(); }, 30))
            << ::testing::PrintToString(playerLog());
        stopPlayer();
        EXPECT_EQ(clip.currentFrame(), 0);
        EXPECT_LT(clip.y(), clip.height() / 2);  // in sight as the dip begins
        bool under = false;
        for (int k = 0; k < 45; ++k) {
            wait(1.0 / 60);
            under = under || clip.y() >= clip.height();
        }
        EXPECT_TRUE(under) << "never wholly in the batter";
        EXPECT_TRUE(clip.visible());
        EXPECT_EQ(clip.currentFrame(), 1);
        EXPECT_FLOAT_EQ(clip.y(), 0);
        play();
    }
}

// The lid of the broth lifts only on one move event of more than 5 px up, begun on the pot: a
// slow drag of 5 px events, a swipe down or sideways leave it on.
TEST_F(SnackStepTest, TheLidLiftsOnlyOnOneMoveOfMoreThanFiveUp) {
    cookSnack(3, {"F_4", "F_6"});
    auto& f4 = step<cook::RecipeF_4>("F_4");
    ASSERT_TRUE(playTo("F_4", "open", 60));
    wait(0.4);
    const auto pot = f4.potB->getBounds(nullptr);
    const Point at{pot.x + pot.width / 2, pot.y + pot.height / 2};
    stroke(at, {0, -5}, 12);  // 60 px up in events of 5
    stroke(at, {0, 20}, 3);   // down
    stroke(at, {20, 0}, 3);   // sideways
    wait(0.5);
    EXPECT_EQ(nowAct(), "open");
    stroke(at, {0, -5.5f}, 1);
    EXPECT_TRUE(until([&] { return nowAct() == "removeMat"; }, 1));
}

// The shut lid sits on the pot's rim (its opening the top 60 px), not sunk inside below it.
TEST_F(SnackStepTest, TheLidRestsOnThePotsRim) {
    cookSnack(3, {"F_4", "F_6"});
    auto& f4 = step<cook::RecipeF_4>("F_4");
    ASSERT_TRUE(playTo("F_4", "open", 60));
    wait(0.4);
    ASSERT_TRUE(f4.lid->visible());
    EXPECT_TRUE(sight::restsOnRim(*f4.lid, *f4.potB, sight::POT_RIM));
}

// The wide pot fills in drag order, each drop showing the picture of its own index; its stir
// counts only moves with the paddle's point over the pot, and the 200th leaves the stirred
// sauce at 199/200.
TEST_F(SnackStepTest, TheWidePotFillsInOrderAndItsStirEndsAtTwoHundredMovesOverIt) {
    cookSnack(0, {"F_3", "F_4"});
    auto& f3 = step<cook::RecipeF_3>("F_3");
    play();
    ASSERT_TRUE(until(
        [&] {
            for (int i = 0; i < cook::RecipeF_3::MATS; ++i)
                EXPECT_EQ(f3.vMMat[static_cast<size_t>(i)]->visible(), i < f3.dropped()) << i;
            return nowAct() == "sauce";
        },
        60))
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(f3.dropped(), cook::RecipeF_3::MATS);
    ASSERT_TRUE(reach("F_3", "waterMix", 30)) << ::testing::PrintToString(playerLog());
    stopPlayer();
    wait(0.4);
    auto* stirAct = dynamic_cast<cook::kit::StirAction*>(f3.action("waterMix"));
    ASSERT_TRUE(stirAct && stirAct->tool);
    auto& paddle = *stirAct->tool;
    const auto pot = f3.potB->getBounds(nullptr);
    const auto pivot = cook::kit::KitStep::stagePos(paddle);
    Point finger{pivot.x, pivot.y - 50};  // on the paddle's picture, above its point
    down(finger);
    // Off the pot: the paddle moves, nothing counts.
    finger.y -= 400;
    move(finger);
    for (int i = 0; i < 10; ++i) move({finger.x, finger.y + (i % 2 ? 5.f : -5.f)});
    EXPECT_EQ(bar().count(), 0);
    // Its point onto the pot's middle, then 199 moves there and one more.
    const auto at = cook::kit::KitStep::stagePos(paddle);
    finger = {finger.x + pot.x + pot.width / 2 - at.x, finger.y + pot.y + pot.height / 2 - at.y};
    move(finger);
    for (int i = 1; bar().count() < 199 && i < 400; ++i)
        move({finger.x, finger.y + (i % 2 ? 5.f : -5.f)});
    EXPECT_EQ(bar().count(), 199);
    EXPECT_EQ(nowAct(), "waterMix");
    move({finger.x + 5, finger.y});
    EXPECT_EQ(bar().count(), 200);
    EXPECT_NEAR(f3.waterMix->alpha(), 199.0 / 200, 1e-6);
    move({finger.x, finger.y + 5});
    EXPECT_EQ(bar().count(), 200);
    up(finger);
}

// The bowl's plain stir counts moves over the bowl only and ends with the sauce opaque.
TEST_F(SnackStepTest, TheSauceIsOpaqueAtTheHundredthMove) {
    cookSnack(0, {"F_2", "F_3"});
    play();
    auto& f2 = step<cook::RecipeF_2>("F_2");
    ASSERT_TRUE(reach("F_2", "gochujangMix", 80)) << ::testing::PrintToString(playerLog());
    stopPlayer();
    wait(0.4);
    for (auto* l : {f2.gochujang.get(), f2.soy.get(), f2.pepper.get(), f2.sugar.get()})
        EXPECT_TRUE(l->visible());
    EXPECT_FALSE(f2.batter->visible());
    // The paddle's point at (350,450) is over the bowl; moves that take it off count nothing.
    down({350, 400});
    move({350 + 200, 400});
    for (int i = 0; i < 10; ++i) move({550, 400 + (i % 2 ? 5.f : -5.f)});
    EXPECT_EQ(bar().count(), 0);
    move({350, 400});
    for (int i = 1; i < 100; ++i) move({350, 400 + (i % 2 ? 5.f : -5.f)});
    EXPECT_EQ(bar().count(), 100);
    EXPECT_FLOAT_EQ(f2.mixed->alpha(), 1);
    up({350, 400});
    EXPECT_TRUE(until([&] { return running("F_3"); }, 4));
}

}  // namespace game::testing
