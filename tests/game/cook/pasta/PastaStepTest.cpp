// The pasta shop's steps on the cooking screen: the rules each scene keeps, checked by touches
// after the guide-following player has brought the step to the action under test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/cook/Recipe_B/RecipeB_4.h"
#include "game/cook/Recipe_D/RecipeD_1.h"
#include "game/cook/Recipe_D/RecipeD_12.h"
#include "game/cook/Recipe_D/RecipeD_13.h"
#include "game/cook/Recipe_D/RecipeD_3.h"
#include "game/cook/Recipe_D/RecipeD_5.h"
#include "game/cook/Recipe_D/RecipeD_8.h"
#include "game/cook/kit/CardMenu.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/menu/MenuObj.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/pasta/PastaFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class PastaStepTest : public PastaFixture {
  protected:
    // The sauce pan of `menu` with its cards taking touches.
    cook::RecipeD_12& sauceMenu(int menu) {
        cookPasta(menu, {"D_12", "D_13"});
        EXPECT_TRUE(playTo("D_12", "menu"));
        auto& s = step<cook::RecipeD_12>("D_12");
        EXPECT_TRUE(until([&] { return s.menu->menu() && card(s, 5).answering(); }, 2));
        return s;
    }
    static cook::MenuObj& card(cook::RecipeD_12& s, int i) {
        auto* m = dynamic_cast<cook::kit::CardMenu*>(s.menu->menu());
        return *m->menu()->cards()[static_cast<size_t>(i)];
    }
    void press(cook::RecipeD_12& s, int i) {
        auto p = centre(card(s, i));
        touch(TouchPhase::Began, p);
        harness().app().touch(TouchPhase::Ended, p.x, p.y);
    }
};

TEST_F(PastaStepTest, TwoQuickPicksDropEveryPieceOfBothCardsInPickOrder) {
    auto& s = sauceMenu(0);
    const int barBefore = bar().count();
    press(s, 0);
    frames(1);
    press(s, 1);
    wait(1);
    ASSERT_EQ(s.vDeco.size(), 11u);  // six mussels, five tomatoes
    const Point first[] = {{157, 466}, {223, 491}};
    for (int k = 0; k < 2; ++k) {
        auto* pic = s.vDeco[k == 0 ? 0 : 6];
        auto at = pic->parent()->localToGlobal({pic->x(), pic->y()});
        EXPECT_NEAR(at.x, first[k].x, 0.01) << k;
        EXPECT_NEAR(at.y, first[k].y, 0.01) << k;
    }
    EXPECT_NEAR(s.vDeco[6]->rotation(), 23 * M_PI / 180, 1e-5);
    EXPECT_EQ(bar().count(), barBefore);  // picks never move the bar
    EXPECT_FALSE(card(s, 0).answering());
    EXPECT_EQ(s.picked(), 2);
}

// The chicken strips fried before the sauce go into it as chicken strips, eight of them, and the
// five cards picked after them leave more than half of them in sight.
TEST_F(PastaStepTest, TheFriedChickenShowsInTheSauceUnderTheLaterPieces) {
    auto& s = sauceMenu(1);
    for (int c = 0; c < 6; ++c) {
        press(s, c);
        frames(1);
    }
    wait(3);  // every queued piece has dropped
    ASSERT_FALSE(s.vDeco.empty());
    int strips = 0;
    for (auto* pic : s.vDeco)
        if (auto* img = dynamic_cast<engine::display::Image*>(pic);
            img && img->frame().name == "mat20000")
            ++strips;
    EXPECT_EQ(strips, 8);
    EXPECT_LE(sight::shareCoveredByLater(*s.vDeco.front()->parent(), "mat20000", "mat"), 0.5f);
}

TEST_F(PastaStepTest, LeavingWhilePiecesStillDropPlacesNothingLater) {
    auto& s = sauceMenu(1);  // card 0: eight chicken pieces
    auto contents = s.contents;
    auto drops = s.drops;
    press(s, 0);
    frames(2);
    ASSERT_GT(drops->waiting(), 0u);
    cook().disposeTemporarily();  // the step and its registry are gone from here on
    frames(1);
    const int left = contents->numChildren();
    wait(1);
    EXPECT_EQ(contents->numChildren(), left);
    EXPECT_EQ(drops->waiting(), 0u);
}

TEST_F(PastaStepTest, ASeasoningPickedEarlyRunsItsToolAndTheMenuComesBackWithTheCardDead) {
    auto& s = sauceMenu(4);
    press(s, 3);  // the wine
    frames(1);
    EXPECT_EQ(s.actions().front(), "wine");
    EXPECT_EQ(s.actions()[1], "menu");
    EXPECT_TRUE(until([&] { return nowAct() == "wine"; }, 1));
    ASSERT_TRUE(playTo("D_12", "menu"));
    ASSERT_TRUE(until([&] { return card(s, 0).answering(); }, 1));
    EXPECT_FALSE(card(s, 3).answering());
    EXPECT_EQ(s.picked(), 1);
}

TEST_F(PastaStepTest, ASeasoningPickedLastRunsItsToolAndTheMenuStaysAway) {
    auto& s = sauceMenu(3);
    for (int c = 0; c < 5; ++c) {
        press(s, c);
        frames(1);
    }
    press(s, 5);  // the pepper, sixth
    frames(1);
    const std::deque<std::string> want{"pepper", "milk", "tongs", "addNoodle", "tongs2"};
    EXPECT_EQ(s.actions(), want);
    EXPECT_TRUE(until([&] { return nowAct() == "pepper"; }, 1));
}

TEST_F(PastaStepTest, TheFirstStirMoveFadesThePiecesIntoTheFinishedLook) {
    cookPasta(5, {"D_12", "D_13"});
    ASSERT_TRUE(playTo("D_12", "tongs"));
    auto& s = step<cook::RecipeD_12>("D_12");
    play();
    ASSERT_TRUE(until([&] { return s.tongs->ticks() >= 75; }, 60));
    stopPlayer();
    const double r = (s.tongs->ticks() - 1) / 150.0;
    auto& look = *s.vPastaMat[5];
    EXPECT_TRUE(look.visible());
    EXPECT_NEAR(look.alpha(), r, 1e-4);
    for (auto* p : s.vDeco) EXPECT_NEAR(p->alpha(), 1 - r, 1e-4);
    EXPECT_LE(s.tongs->ticks(), 150);
}

TEST_F(PastaStepTest, TheNoodlesLiftOutOnlyLeftOfOneHundredWithinTheBand) {
    cookPasta(0, {"D_1", "D_2"});
    ASSERT_TRUE(playTo("D_1", "removeMat"));
    auto& s = step<cook::RecipeD_1>("D_1");
    wait(0.2);
    struct Case {
        Point to;
        bool out;
    };
    const Case cases[] = {
        {{100, 300}, false}, {{99, 199}, false}, {{99, 551}, false}, {{99, 200}, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.to.x) + " " + std::to_string(k.to.y));
        touch(TouchPhase::Began, {240, 425});
        EXPECT_FALSE(s.cooked->visible());
        touch(TouchPhase::Moved, k.to);
        touch(TouchPhase::Ended, k.to);
        wait(0.3);
        EXPECT_EQ(s.cooked->visible(), !k.out);
        if (k.out) {
            EXPECT_FLOAT_EQ(s.mat->x(), 70);
            EXPECT_FLOAT_EQ(s.mat->y(), 354);
        } else {
            EXPECT_FALSE(s.mat->visible());
        }
    }
    EXPECT_TRUE(until([&] { return running("D_2"); }, 5));
}

TEST_F(PastaStepTest, TheWaterGrowsToItsPlaceAndTheNoodlesStirOnEveryMoveInThePot) {
    cookPasta(0, {"D_1", "D_2"});
    ASSERT_TRUE(playTo("D_1", "tongs"));
    auto& s = step<cook::RecipeD_1>("D_1");
    EXPECT_FLOAT_EQ(s.water->scaleX(), 1);
    EXPECT_FLOAT_EQ(s.water->y(), 450);
    wait(0.4);
    auto grip = centre(*s.tongs->tool);
    touch(TouchPhase::Began, grip);
    for (int i = 1; i <= 5; ++i) touch(TouchPhase::Moved, {grip.x - i, grip.y + i});  // tiny moves
    EXPECT_EQ(s.tongs->ticks(), 5);
    EXPECT_FALSE(s.noodleFlag());
    wait(0.4);  // the noodles stop 0.3 s after the last counted move
    EXPECT_TRUE(s.noodleFlag());
    touch(TouchPhase::Moved, {grip.x + 300, grip.y});  // the tongs leave the pot
    EXPECT_EQ(s.tongs->ticks(), 5);
    touch(TouchPhase::Ended, {grip.x + 300, grip.y});
}

TEST_F(PastaStepTest, AClamMoveStraightLeftDoesNotTickAndALeaningOneTurnsAndOpensThem) {
    cookPasta(4, {"D_8", "D_9"});
    ASSERT_TRUE(playTo("D_8", "tongs"));
    auto& s = step<cook::RecipeD_8>("D_8");
    wait(0.4);
    auto grip = centre(*s.tongs->tool);
    touch(TouchPhase::Began, grip);
    touch(TouchPhase::Moved, {grip.x - 10, grip.y});
    EXPECT_EQ(s.tongs->ticks(), 0);
    touch(TouchPhase::Moved, {grip.x - 20, grip.y - 1});
    EXPECT_EQ(s.tongs->ticks(), 1);
    EXPECT_NEAR(s.clams->rotation(), 0.1, 1e-5);
    EXPECT_NEAR(s.clams->endAlpha(), 0.01, 1e-9);
    touch(TouchPhase::Ended, {grip.x - 20, grip.y - 1});
}

TEST_F(PastaStepTest, EveryMusselOpensBeforeTheLiftOutAndNoneAfterTheStepIsLeft) {
    cookPasta(0, {"D_3", "D_12"});
    ASSERT_TRUE(playTo("D_3", "removeMat"));
    auto& s = step<cook::RecipeD_3>("D_3");
    for (auto& m : s.mussels) EXPECT_EQ(m->currentFrame(), 1);

    cook().disposeTemporarily();
    frames(1);
    cookPasta(0, {"D_3", "D_12"});
    auto& again = step<cook::RecipeD_3>("D_3");
    play();
    ASSERT_TRUE(until([&] { return again.frontWater && again.frontWater->visible(); }, 60));
    stopPlayer();
    auto shells = again.mussels;
    cook().disposeTemporarily();  // within the first two seconds: every mussel still closed
    wait(5);
    for (auto& m : shells) EXPECT_EQ(m->currentFrame(), 0);
}

TEST_F(PastaStepTest, TheChickenStripsAllTakeEachShakeOfSalt) {
    cookPasta(1, {"D_5", "D_12"});
    ASSERT_TRUE(playTo("D_5", "pepper"));
    auto& s = step<cook::RecipeD_5>("D_5");
    ASSERT_EQ(s.roasting.size(), 8u);
    for (auto& p : s.roasting) {
        EXPECT_NEAR(p->subAlpha(0), 1, 1e-9);
        EXPECT_NEAR(p->subAlpha(1), 0, 1e-9);
    }
}

TEST_F(PastaStepTest, ThePizzasChickenRoastsOverTheFlameBurningFromTheStart) {
    cookShop(1, 1, {"B_4", "B_5"});
    auto& s = step<cook::RecipeB_4>("B_4");
    EXPECT_TRUE(s.flame->started());
    EXPECT_FALSE(s.fireBtn->visible());
    EXPECT_TRUE(until([&] { return nowAct() == "oil"; }, 2));
    play();
    EXPECT_TRUE(until([&] { return running("B_5"); }, 120))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
}

TEST_F(PastaStepTest, ThePlatingShowsEachMenusPastaHalfASecondIn) {
    for (int m = 0; m < 6; ++m) {
        SCOPED_TRACE(m);
        list = {"D_13"};
        manager::ShopMgr::getInstance().nowShopId = 3;
        manager::ShopMgr::getInstance().nowMenuId = m;
        screen().initialize();
        auto& s = step<cook::RecipeD_13>("D_13");
        ASSERT_TRUE(until([&] { return running("D_13"); }, 2));
        frames(25);
        EXPECT_FALSE(s.pasta->visible());
        wait(0.2);
        EXPECT_TRUE(s.pasta->visible());
        EXPECT_EQ(s.pasta->currentFrame(), m);
        EXPECT_EQ(nowAct(), "showPasta");
        cook().disposeTemporarily();
        frames(1);
    }
}

// The tongs turn the pan's contents: every layer of them is a round pool (a square picture) whose
// disc stays in the pan however far it turns.
TEST_F(PastaStepTest, TheSaucePansLayersStayInThePanAsTheyTurn) {
    cookPasta(0, {"D_12", "D_13"});
    auto& s = step<cook::RecipeD_12>("D_12");
    const auto pan = s.vessel->getBounds(nullptr);
    std::vector<std::pair<const char*, engine::display::DisplayObject*>> layers = {
        {"oil", s.oilLayer.get()},      {"ketchup", s.ketchupLayer.get()},
        {"milk", s.milkLayer.get()},    {"noodle", s.noodleLayer.get()},
        {"salt", s.saltLayer.get()},    {"pepper", s.pepperLayer.get()},
        {"cheese", s.cheeseLayer.get()}};
    for (auto& look : s.vPastaMat) layers.push_back({"look", look.get()});
    for (auto [name, l] : layers) {
        s.contents->setRotation(0);
        const auto still = l->getBounds(nullptr);
        EXPECT_FLOAT_EQ(still.width, still.height) << name;
        const float r = still.width / 2;
        for (float turn : {0.f, 0.8f, 1.6f, 2.4f}) {
            s.contents->setRotation(turn);
            const auto b = l->getBounds(nullptr);
            const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            EXPECT_GE(cx - r, pan.left()) << name << " " << turn;
            EXPECT_LE(cx + r, pan.right()) << name << " " << turn;
            EXPECT_GE(cy - r, pan.top()) << name << " " << turn;
            EXPECT_LE(cy + r, pan.bottom()) << name << " " << turn;
        }
    }
    s.contents->setRotation(0);
}

// Once the second stir has tossed the noodles in, the pan shows them among the pieces: the
// finished look's tossed frame differs from the frame before the noodles over a good share of
// its paint, not only in the few strands the pieces leave bare.
TEST_F(PastaStepTest, TheTossedNoodlesShowAmongThePieces) {
    constexpr float SEEN = 0.2f;  // of the tossed paint, at least, that the noodles change
    cookPasta(0, {"D_12", "D_13"});
    auto atlas = Assets::getAtlasCook(3);
    ASSERT_TRUE(atlas);
    for (int m = 0; m < 6; ++m) {
        const auto frames = atlas->getFrames("pastarMat" + std::to_string(m));
        ASSERT_EQ(frames.size(), 2u) << m;
        const pixels::FramePixels before(*atlas, frames[0]), tossed(*atlas, frames[1]);
        int paint = 0, changed = 0;
        for (int y = 0; y < tossed.h; ++y)
            for (int x = 0; x < tossed.w; ++x) {
                const engine::Point p{static_cast<float>(x), static_cast<float>(y)};
                const uint32_t a = tossed.at(p), b = before.at(p);
                if ((a & 0xff) < 128) continue;
                ++paint;
                changed += pixels::colourDistance(a, b) > 60;
            }
        ASSERT_GT(paint, 0) << m;
        EXPECT_GE(static_cast<float>(changed) / static_cast<float>(paint), SEEN)
            << "menu " << m << ": " << changed << " of " << paint << " px show the noodles";
    }
}

// The plated pasta is the one just tossed in the pan: laid in the middle of the plate's nest of
// noodles at its size in the pan, so the pan's finished look shows again on the plate, not shrunk
// into a small disc.
TEST_F(PastaStepTest, ThePlatedPastaIsThePansAtItsSize) {
    constexpr float SAME = 0.6f;  // of the pan's finished paint, at least, seen again on the plate
    cookPasta(0, {"D_12", "D_13"});
    auto atlas = Assets::getAtlasCook(3);
    ASSERT_TRUE(atlas);
    for (int m = 0; m < 6; ++m) {
        const auto pan = atlas->getFrames("pastarMat" + std::to_string(m));
        ASSERT_EQ(pan.size(), 2u) << m;
        const pixels::FramePixels tossed(*atlas, pan[1]),
            plated(*atlas, atlas->getFrame("pasta000" + std::to_string(m)));
        int paint = 0, same = 0;
        for (int y = 0; y < tossed.h; y += 2)
            for (int x = 0; x < tossed.w; x += 2) {
                const uint32_t a = tossed.at({static_cast<float>(x), static_cast<float>(y)});
                if ((a & 0xff) < 200) continue;
                ++paint;
                // Both are centred on the pasta's middle.
                const uint32_t b = plated.at(
                    {x - tossed.w / 2.f + plated.w / 2.f, y - tossed.h / 2.f + plated.h / 2.f});
                same += (b & 0xff) > 200 && pixels::colourDistance(a, b) < 60;
            }
        ASSERT_GT(paint, 0) << m;
        EXPECT_GE(static_cast<float>(same) / static_cast<float>(paint), SAME)
            << "menu " << m << ": " << same << " of " << paint << " px seen again on the plate";
    }
}

}  // namespace game::testing
