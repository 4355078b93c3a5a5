// The fruit filling in the pot and the filling laid into the crust: the menus' action lists,
// the layers' raise rule, the melting's ticks and what each filling leaves in view.
#include <map>
#include <set>

#include "engine/core/Juggler.h"
#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/pie/PieFillingFixture.h"

namespace game::testing {

using cook::RecipeL_5;
using cook::RecipeL_6;

class PieFruitFillingTest : public PieFillingFixture {
  protected:
    int depth(RecipeL_5& s, engine::display::DisplayObject& l) {
        return s.contents->getChildIndex(&l);
    }
};

// The action lists of the fruit-filling menus, typed here by hand; the other menus have none.
TEST_F(PieFruitFillingTest, EachFruitMenuRunsItsOwnActions) {
    const std::map<int, std::vector<std::string>> text = {
        {0, {"fire", "butter", "boiling", "bSugar", "addMat", "starch", "cinnamon", "appleMix"}},
        {2, {"fire", "addMat", "egg", "sugar", "starch", "lemon", "cherryMix"}},
        {3, {"fire", "butter", "boiling", "egg", "addMat", "lemonL", "lemonMix"}},
    };
    for (int menu = 0; menu < 6; ++menu) {
        auto it = text.find(menu);
        EXPECT_EQ(RecipeL_5::actionsOf(menu),
                  it == text.end() ? std::vector<std::string>{} : it->second)
            << menu;
    }
    EXPECT_EQ(RecipeL_5::itemOf(0), 0);
    EXPECT_EQ(RecipeL_5::itemOf(2), 1);
    EXPECT_EQ(RecipeL_5::itemOf(3), 2);
    EXPECT_EQ(RecipeL_5::itemOf(1), -1);
}

// Apple: the butter melts by itself in 100 ticks and the steam and the boil start only then;
// a drop beside the pot returns the apples to (414,354); the starch slips under what is in;
// at the end only the apple filling and the melted butter are left in view, the boil on.
TEST_F(PieFruitFillingTest, AppleFillingLeavesOnlyTheFillingAndTheMeltedButter) {
    cookPie(0, {"L_5", "L_6"});
    auto& s = step<RecipeL_5>("L_5");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "boiling"; }, 30));
    EXPECT_FALSE(s.steam->started());
    EXPECT_EQ(cook().soundClass(), "");
    ASSERT_TRUE(until([&] { return nowAct() == "bSugar"; }, 10));
    EXPECT_FLOAT_EQ(s.butter2->alpha(), 1);
    EXPECT_FLOAT_EQ(s.butter->alpha(), 0);
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_BOIL);
    stopPlayer();
    ASSERT_TRUE(until([&] { return nowAct() == "addMat"; }, 30) || nowAct() == "bSugar");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "addMat"; }, 30));
    stopPlayer();
    wait(0.6);
    drag(400, 354, 60, 700);
    wait(0.3);
    EXPECT_FLOAT_EQ(s.vMat[0]->x(), 414);
    EXPECT_FLOAT_EQ(s.vMat[0]->y(), 354);
    drag(414, 354, 240, 430);
    EXPECT_TRUE(s.apple->visible());
    // The apples lie in the pot's opening, not on its side wall.
    wait(0.5);
    EXPECT_TRUE(sight::inOpening(*s.apple, *s.vessel, sight::POT_RIM));
    // The apples go on top; the starch keeps its place beneath them.
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "cinnamon"; }, 30));
    EXPECT_LT(depth(s, *s.starch), depth(s, *s.butter2));
    EXPECT_GT(depth(s, *s.apple), depth(s, *s.bSugar));
    ASSERT_TRUE(until([&] { return running("L_6"); }, 60));
    EXPECT_EQ(playerResult, "");
    for (auto* gone : {s.apple.get(), s.starch.get(), s.cinnamon.get(), s.bSugar.get()})
        EXPECT_FLOAT_EQ(gone->alpha(), 0);
    EXPECT_FLOAT_EQ(s.appleMix->alpha(), 1);
    EXPECT_FLOAT_EQ(s.butter2->alpha(), 1);
    EXPECT_GT(depth(s, *s.appleMix), depth(s, *s.apple));
}

// Whatever each menu puts in the pot lies in the pot's opening (the oval of its rim),
// not on its wall below: looked at on the art's pixels as each action hands on to the next.
class PieFillingInPotTest : public PieFruitFillingTest,
                            public ::testing::WithParamInterface<int> {};

TEST_P(PieFillingInPotTest, WhatGoesInLiesInThePotsOpening) {
    {
        const int menu = GetParam();
        cookPie(menu, {"L_5", "L_6"});
        auto& s = step<RecipeL_5>("L_5");
        const auto pot = pixels::opaqueBox(*Assets::getAtlasToolR(), s.vessel->frame());
        const auto o = s.vessel->localToGlobal({pot.x, pot.y});
        const engine::Rect opening{o.x, o.y, pot.width, sight::POT_RIM};
        auto atlas = Assets::getAtlasCook(PIE);
        std::set<std::string> seen, outside;
        auto look = [&](const std::string& act) {
            for (int i = 0; i < s.contents->numChildren(); ++i) {
                auto* l = dynamic_cast<engine::display::Image*>(s.contents->getChildAt(i));
                if (!l || !l->visible() || l->alpha() < 0.3f) continue;
                const auto b = pixels::opaqueBox(*atlas, l->frame());
                const auto a = l->localToGlobal({b.left(), b.top()});
                const auto z = l->localToGlobal({b.right(), b.bottom()});
                seen.insert(l->frame().name);
                if (a.x < opening.left() || z.x > opening.right() || a.y < opening.top() - 4 ||
                    z.y > opening.bottom() + 2)
                    outside.insert(act + ": " + l->frame().name + " at y " +
                                   std::to_string(static_cast<int>(a.y)) + ".." +
                                   std::to_string(static_cast<int>(z.y)));
            }
        };
        play();
        std::string last;
        ASSERT_TRUE(until(
            [&] {
                if (!running("L_5")) return true;
                if (nowAct() != last) look(last), last = nowAct();
                return false;
            },
            150));
        EXPECT_EQ(playerResult, "");
        EXPECT_GE(seen.size(), 4u);
        for (const auto& f : outside)
            ADD_FAILURE() << f << ", the opening y " << opening.top() << ".." << opening.bottom();
        stopPlayer();
    }
}

INSTANTIATE_TEST_SUITE_P(FruitMenus, PieFillingInPotTest, ::testing::Values(0, 2, 3));

// Cherry: no melting, so no steam and no boil; the cherries, egg, sugar and starch stay under
// the filling, which the plain stir brings in over 100 moves whatever their direction.
TEST_F(PieFruitFillingTest, CherryFillingKeepsItsLayersUnderTheFilling) {
    cookPie(2, {"L_5", "L_6"});
    auto& s = step<RecipeL_5>("L_5");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "cherryMix"; }, 90));
    stopPlayer();
    wait(0.6);
    EXPECT_NE(cook().soundClass(), manager::SOUND_POT_BOIL);
    harness().down(320, 375);
    harness().move(260, 375);  // the paddle's end now over the pot
    // One move far off the pot counts nothing.
    harness().move(60, 760);
    harness().move(260, 375);
    for (int i = 0; i < 120 && nowAct() == "cherryMix" && s.cherryStir->ticks() < 100; ++i)
        harness().move(i % 2 ? 260.f : 230.f, i % 3 ? 365.f : 380.f);
    harness().up(230, 375);
    EXPECT_EQ(s.cherryStir->ticks(), RecipeL_5::TOTAL_BAR);
    EXPECT_EQ(bar().count(), RecipeL_5::TOTAL_BAR);
    EXPECT_FLOAT_EQ(s.cherryMix->alpha(), 1);
    for (auto* kept : {s.cherry.get(), s.eggLayer.get(), s.sugar.get(), s.starch.get()}) {
        EXPECT_TRUE(kept->visible());
        EXPECT_GT(kept->alpha(), 0);
        EXPECT_LT(depth(s, *kept), depth(s, *s.cherryMix));
    }
    EXPECT_FALSE(s.steam->started());
    EXPECT_TRUE(until([&] { return running("L_6"); }, 5));
}

// Lemon: the juice fills in beneath the lemons, which rise by 17 as it fills; at the end of
// the stir the lemons are gone and the filling's clip stands on its first frame.
TEST_F(PieFruitFillingTest, LemonJuiceLiftsTheLemonsAndTheFillingStandsStill) {
    cookPie(3, {"L_5", "L_6"});
    auto& s = step<RecipeL_5>("L_5");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "lemonMix"; }, 120));
    EXPECT_EQ(depth(s, *s.lemonL) + 1, depth(s, *s.lemon));
    EXPECT_FLOAT_EQ(s.lemon->y(), -7);
    EXPECT_FLOAT_EQ(s.lemonL->y(), 0);
    ASSERT_TRUE(until([&] { return running("L_6"); }, 60));
    EXPECT_EQ(playerResult, "");
    EXPECT_FLOAT_EQ(s.lemon->alpha(), 0);
    EXPECT_EQ(s.lemonMix->currentFrame(), 0);
    EXPECT_FALSE(s.lemonMix->isPlaying());
}

// Leaving during the melting stops it: no tick after the tear-down, no steam, no boil.
TEST_F(PieFruitFillingTest, LeavingDuringTheMeltingStopsItsTicks) {
    cookPie(0, {"L_5", "L_6"});
    auto& s = step<RecipeL_5>("L_5");
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "boiling" && s.boiling->ticks() > 10; }, 30));
    stopPlayer();
    const int ticks = s.boiling->ticks();
    const int count = bar().count();
    s.destroy();
    wait(2);
    EXPECT_EQ(s.boiling->ticks(), ticks);
    EXPECT_EQ(bar().count(), count);
    EXPECT_NE(cook().soundClass(), manager::SOUND_POT_BOIL);
    EXPECT_FALSE(s.steam->started());
}

// The filling into the crust: each menu runs its one action and shows its own filling; the
// holes of the crust stay beneath it.
TEST_F(PieFruitFillingTest, EachMenuLaysItsOwnFillingIntoTheCrust) {
    struct Row {
        int menu;
        std::string action;
        int item;
        RecipeL_6::Filling filling;
    };
    const std::vector<Row> text = {
        {0, "addMat", 0, RecipeL_6::APPLE},   {1, "walnut", -1, RecipeL_6::WALNUT},
        {2, "cherry", -1, RecipeL_6::CHERRY}, {3, "lemon", -1, RecipeL_6::LEMON},
        {4, "addMat", 1, RecipeL_6::PUMPKIN}, {5, "addMat", 2, RecipeL_6::MEAT}};
    for (const auto& r : text) {
        auto f = RecipeL_6::fillOf(r.menu);
        EXPECT_EQ(f.action, r.action) << r.menu;
        EXPECT_EQ(f.item, r.item) << r.menu;
        EXPECT_EQ(f.filling, r.filling) << r.menu;
    }
    for (const auto& r : text) {
        SCOPED_TRACE(r.menu);
        cookPie(r.menu, {"L_6", "L_7"});
        auto& s = step<RecipeL_6>("L_6");
        ASSERT_TRUE(reach(r.action, 5));
        if (r.item >= 0) {
            // A drop beside the tin goes back to (400,380).
            drag(400, 380, 60, 300);
            EXPECT_FLOAT_EQ(s.vMat[static_cast<size_t>(r.item)]->x(), 400);
            EXPECT_FLOAT_EQ(s.vMat[static_cast<size_t>(r.item)]->y(), 380);
            EXPECT_TRUE(cook().dragGuide()->visible());
        }
        play();
        ASSERT_TRUE(until([&] { return !running("L_6"); }, 60));
        stopPlayer();
        EXPECT_EQ(playerResult, "");
        for (int f = 0; f < RecipeL_6::FILLINGS; ++f)
            EXPECT_EQ(s.fillings[static_cast<size_t>(f)]->visible(), f == r.filling) << f;
        EXPECT_FLOAT_EQ(s.fillings[static_cast<size_t>(r.filling)]->alpha(), 1);
        for (auto& h : s.vWhole) {
            EXPECT_TRUE(h->visible());
            EXPECT_LT(s.getChildIndex(h.get()),
                      s.getChildIndex(s.fillings[static_cast<size_t>(r.filling)].get()));
        }
        screen().disposeTemporarily();
        frames(2);
    }
}

}  // namespace game::testing
