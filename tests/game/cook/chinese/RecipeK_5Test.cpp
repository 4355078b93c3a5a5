// The spicy seafood soup's wok: its action list, its item and mussel tables, the mussels
// opening on the step's own timers, and the loops its pours start.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_K/RecipeK_5.h"
#include "game/cook/material/ChangeObj.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

using cook::RecipeK_5;

// The action list holds seven addMat entries, one for each picture in the table below, so an item
// added to the recipe changes both.
TEST(RecipeK_5Tables, TheActionListItemsAndMusselsAreTheRecipes) {
    const std::vector<std::string> acts{
        "fire",   "chili", "addMat", "addMat", "roastMat", "addMat", "addMat", "addMat", "addMat",
        "oyster", "water", "boil",   "salt",   "powder",   "addMat", "close",  "boil2",  "open"};
    EXPECT_EQ(RecipeK_5::actionList(), acts);
    const std::pair<int, const char*> pictures[] = {
        {5, "panMat50000"}, {6, "panMat60000"}, {7, "panMat70000"},   {1, "panMat10000"},
        {8, "panMat80000"}, {9, "panMat90000"}, {10, "panMatA100000"}};
    // Item numbers are keys, not positions: 2, 3 and 4 are not checked here, and item 10 has an
    // extra A in its picture name.
    for (auto [n, name] : pictures) EXPECT_EQ(RecipeK_5::itemPicture(n), name);
    const float mussels[][3] = {
        {182, 512, -153}, {310, 512, 120}, {257, 521, -106}, {178, 461, -30}, {273, 448, 49}};
    // The recipe's own count bounds the loop, so a sixth mussel needs a sixth row in the table
    // above.
    for (int i = 0; i < RecipeK_5::MUSSELS; ++i) {
        const auto& p = RecipeK_5::musselPlaces()[static_cast<size_t>(i)];
        EXPECT_EQ(p.x, mussels[i][0]) << i;
        EXPECT_EQ(p.y, mussels[i][1]) << i;
        EXPECT_EQ(p.deg, mussels[i][2]) << i;
    }
}

class RecipeK_5Test : public ChineseWokFixture {
  protected:
    RecipeK_5& k5() { return step<RecipeK_5>("K_5"); }
    // Cooks the soup with the player up to `act`.
    void cookTo(const std::string& act, int menu = 0) {
        cookChinese(menu, {"K_5", "K_15"});
        // An ASSERT returns only from this helper, which is why it must be void; the calling test
        // still goes on after a failure.
        ASSERT_TRUE(cookedTo("K_5", act));
    }
};

TEST_F(RecipeK_5Test, TheFireLeadsToTheChiliOilOneAndAHalfSecondsAfterTheTap) {
    cookChinese(0, {"K_5", "K_15"});
    ASSERT_TRUE(until([&] { return nowAct() == "fire"; }, 2));
    auto& s = k5();
    wait(0.35);
    tap(centre(*s.fireBtn));
    EXPECT_TRUE(s.flame->started());
    wait(1.4);
    EXPECT_EQ(nowAct(), "fire");
    // 1.4 seconds after the tap the fire still holds, and at 1.55 the next action is in, which
    // brackets the one and a half seconds.
    wait(0.15);
    EXPECT_EQ(nowAct(), "chili");
}

// The chili oil's loop until the first drop, the frying loop from it on: started once, by the
// first of the two items.
TEST_F(RecipeK_5Test, TheFirstDropStartsTheFryingLoop) {
    cookTo("addMat");
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_OIL0);
    // Only sounds from here on are counted, so the single frying start found below belongs to the
    // drops.
    manager::SoundMgr::getInstance().clearLog();
    auto& s = k5();
    play();
    // The first item brings three pieces and the second brings the total to six; the sound count
    // is read after each, so a loop restarted by the second drop would show as 2.
    ASSERT_TRUE(until([&] { return s.roasting.size() == 3; }, 10));
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_OIL1);
    EXPECT_EQ(sounds(manager::SOUND_POT_OIL1), 1);
    ASSERT_TRUE(until([&] { return nowAct() == "roastMat"; }, 10));
    stopPlayer();
    EXPECT_EQ(s.roasting.size(), 6u);
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_OIL1);
    EXPECT_EQ(sounds(manager::SOUND_POT_OIL1), 1);
}

// Where each of the wok's layers stands on the stage.
TEST_F(RecipeK_5Test, EachLayerStandsAtItsPlace) {
    cookChinese(0, {"K_5", "K_15"});
    // At the fire nothing has been poured or dropped, yet every layer must already exist, placed
    // and hidden.
    ASSERT_TRUE(until([&] { return nowAct() == "fire"; }, 2));
    auto& s = k5();
    const struct {
        const char* name;
        engine::display::DisplayObject* layer;
        float x, y;
    } places[] = {
        {"chili oil", s.chiliOil.get(), 240, 508},
        {"mushroom", s.mushroom.get(), 240, 500},
        {"meat", s.meat.get(), 240, 510},
        {"cabbage", s.cabbage.get(), 240, 510},
        {"shrimp", s.shrimp.get(), 240, 490},
        {"oyster sauce", s.oyster.get(), 240, 490},
        {"soup", s.soup.get(), 240, 505},
        {"salt", s.salt.get(), 240, 480},
        {"chicken powder", s.powder.get(), 240, 480},
    };
    for (const auto& p : places) {
        ASSERT_TRUE(p.layer) << p.name;
        const auto at = cook::kit::KitStep::stagePos(*p.layer);
        EXPECT_FLOAT_EQ(at.x, p.x) << p.name;
        EXPECT_FLOAT_EQ(at.y, p.y) << p.name;
        EXPECT_FALSE(p.layer->visible()) << p.name;
    }
}

// No touch is sent here, so the roast has to run on its own timer. It is unfinished after 5
// seconds, done within 6 more, and the last second proves that the count stops at 100.
TEST_F(RecipeK_5Test, SixPiecesFryAndTheRoastEndsAtItsHundredthTick) {
    cookTo("roastMat");
    auto& s = k5();
    ASSERT_EQ(s.roasting.size(), 6u);
    wait(5);
    EXPECT_LT(s.roastMat->count(), 100);
    ASSERT_TRUE(until([&] { return nowAct() != "roastMat"; }, 6));
    EXPECT_EQ(s.roastMat->count(), 100);
    for (auto& p : s.roasting) EXPECT_NEAR(p->endAlpha(), 1, 1e-9);
    EXPECT_NEAR(s.chiliOil->endAlpha(), 1, 1e-9);
    wait(1);
    EXPECT_EQ(s.roastMat->count(), 100);
}

TEST_F(RecipeK_5Test, TheMusselsOpenOnTheStepsTimersEachWithOneSound) {
    cookTo("boil2");
    auto& s = k5();
    manager::SoundMgr::getInstance().clearLog();
    for (auto& m : s.vMussel) EXPECT_EQ(m->currentFrame(), 0);
    // The openings are spread over time: none by 0.45 seconds, all by 2.55. Equal numbers of
    // openings and sounds show that no mussel sounds twice.
    wait(0.45);
    EXPECT_EQ(s.opened(), 0);
    wait(2.1);
    for (auto& m : s.vMussel) EXPECT_EQ(m->currentFrame(), 1);
    EXPECT_EQ(s.opened(), RecipeK_5::MUSSELS);
    EXPECT_EQ(sounds(manager::SOUND_PICK_LETTUCE0), RecipeK_5::MUSSELS);
}

TEST_F(RecipeK_5Test, AMusselOpeningAfterTheBarIsFullChangesNothingElse) {
    // A seed under which some mussel opens after the boil's hundredth tick.
    bool late = false;
    // Tries seeds 1 to 19 and stops at the first one that gives a late opening.
    for (uint64_t seed = 1; seed < 20 && !late; ++seed) {
        SCOPED_TRACE(seed);
        cookTo("close");
        // Seeded while the lid is closing, before boil2 begins, so that the draws made from there
        // on follow this seed.
        engine::core::Random::game().seed(seed);
        ASSERT_TRUE(until([&] { return nowAct() == "boil2"; }, 2));
        auto& s = k5();
        ASSERT_TRUE(until([&] { return bar().count() == RecipeK_5::TOTAL_BAR; }, 3));
        // Frame by frame: an opening after the full bar moves neither the bar nor the list.
        int opened = s.opened();
        // The list may shorten by itself as the step moves on, so its size is taken again after
        // each frame without an opening. A frame with an opening is then compared with the frame
        // just before it.
        size_t left = kitStep().actions().size();
        for (int f = 0; f < 120 && s.opened() < RecipeK_5::MUSSELS; ++f) {
            frames(1);
            if (s.opened() == opened) {
                left = kitStep().actions().size();
                continue;
            }
            late = true;
            opened = s.opened();
            EXPECT_EQ(bar().count(), RecipeK_5::TOTAL_BAR);
            EXPECT_EQ(kitStep().actions().size(), left);
        }
        EXPECT_EQ(s.opened(), RecipeK_5::MUSSELS);
        // Leaves the screen so that the next seed cooks from a fresh start.
        cook().disposeTemporarily();
        frames(1);
    }
    // Without a late opening the checks in the loop would never run and the test would pass
    // without proving anything.
    EXPECT_TRUE(late);
}

TEST_F(RecipeK_5Test, NoMusselOpensOnceTheStepIsLeft) {
    cookTo("boil2");
    // A copy of the list, not a reference into the step, because it is read after the step has
    // been left.
    auto shells = k5().vMussel;
    // Still before any opening, as none comes by 0.45 seconds; the 4 seconds waited later go well
    // past 2.55, when all would have been open.
    wait(0.3);
    cook().disposeTemporarily();
    manager::SoundMgr::getInstance().clearLog();
    wait(4);
    for (auto& m : shells) EXPECT_EQ(m->currentFrame(), 0);
    EXPECT_EQ(sounds(manager::SOUND_PICK_LETTUCE0), 0);
    EXPECT_EQ(dishLines(), 0);
}

// The finger still down on a pourer that has finished: its release stops no loop the step
// started on the pour's done report.
TEST_F(RecipeK_5Test, ALateReleaseOnTheChiliOilKeepsTheFryingLoop) {
    cookTo("chili");
    ASSERT_TRUE(pourAndHoldUntil(manager::SOUND_POT_OIL0));
    // A few more frames run so that a stop arriving just after the pour would be noticed.
    frames(5);
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_OIL0);
}

TEST_F(RecipeK_5Test, ALateReleaseOnTheWaterKeepsTheBoilingLoop) {
    cookTo("water");
    ASSERT_TRUE(pourAndHoldUntil(manager::SOUND_POT_BOIL));
    frames(5);
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_BOIL);
    EXPECT_TRUE(k5().boil->visible());
}

TEST_F(RecipeK_5Test, TheLidClosesAndLiftsByItself) {
    cookTo("close");
    auto& s = k5();
    EXPECT_TRUE(s.lid->visible());
    // Close, boil2 and open follow one another without a touch; 0.35 seconds into the last, the
    // lid has faded out at y 365.
    ASSERT_TRUE(until([&] { return nowAct() == "open"; }, 6));
    wait(0.35);
    EXPECT_NEAR(s.lid->alpha(), 0, 1e-3);
    EXPECT_NEAR(s.lid->y(), 365, 1e-3);
}

}  // namespace game::testing
