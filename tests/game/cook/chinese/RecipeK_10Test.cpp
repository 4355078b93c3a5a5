// The fried-rice wok: the scrambled egg's frames, the fried rice's fade, the bubbling gone with
// the egg, the rice dropped where it lands.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_K/RecipeK_10.h"
#include "game/cook/kit/LoopProp.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

using cook::RecipeK_10;
using engine::Point;
using engine::display::TouchPhase;

TEST(RecipeK_10Tables, TheEggShowsEachFrameFromItsCountedMove) {
    const std::vector<std::string> acts{"fire",   "oil",    "egg",       "eggMix",
                                        "addMat", "addMat", "addMat",    "salt",
                                        "oyster", "pepper", "sesameOil", "riceMix"};
    EXPECT_EQ(RecipeK_10::actionList(), acts);
    // Frame 0 for the first 17 counted moves, 1 from the 18th, 2 from the 35th, 3 from the
    // 51st, 4 from the 68th, 5 from the 85th to the 100th (the tick count before the move is
    // one less than the move's number).
    const std::pair<int, int> firstMove[] = {{1, 0}, {18, 1}, {35, 2}, {51, 3}, {68, 4}, {85, 5}};
    for (auto [move, frame] : firstMove) {
        EXPECT_EQ(RecipeK_10::eggFrame(move - 1), frame) << move;
        if (move > 1) {
            EXPECT_EQ(RecipeK_10::eggFrame(move - 2), frame - 1) << move;
        }
    }
    EXPECT_EQ(RecipeK_10::eggFrame(99), 5);
}

class RecipeK_10Test : public ChineseWokFixture {
  protected:
    RecipeK_10& k10() { return step<RecipeK_10>("K_10"); }
    void cookTo(const std::string& act) {
        cookChinese(5, {"K_10", "K_15"});
        ASSERT_TRUE(cookedTo("K_10", act));
    }
};

// The ladle turns the wok's contents round their middle: everything under and in the fried
// rice (the oil, each frame of the egg, the carrot, the shrimps, salt and sauce) lies within the
// rice's round, so at no turn does any of it show beside the rice or on the wok's walls.
TEST_F(RecipeK_10Test, WhatTheRiceIsFriedWithLiesWithinItsRound) {
    cookChinese(5, {"K_10", "K_15"});
    auto& s = k10();
    auto atlas = Assets::getAtlasCook(10);
    const auto box = pixels::opaqueBox(*atlas, s.friedRice->frame());
    ASSERT_FALSE(box.empty());
    const Point mid = s.friedRice->localToGlobal({box.x + box.width / 2, box.y + box.height / 2});
    const float radius = box.width / 2 + 1;
    auto outside = [&](const engine::display::DisplayObject& o, const engine::render::Frame& f) {
        int n = 0;
        pixels::eachPixel(*atlas, f, [&](float x, float y, uint32_t rgba) {
            if ((rgba & 0xff) <= 64) return;
            const Point p = o.localToGlobal({x + 0.5f, y + 0.5f});
            n += std::hypot(p.x - mid.x, p.y - mid.y) > radius;
        });
        return n;
    };
    for (auto* layer : {s.oil.get(), s.carrot.get(), s.shrimp.get(), s.salt.get(), s.oyster.get(),
                        s.pepper.get()})
        EXPECT_EQ(outside(*layer, layer->frame()), 0) << layer->frame().name;
    for (const auto& f : s.egg->frames()) EXPECT_EQ(outside(*s.egg, f), 0) << f.name;
}

TEST_F(RecipeK_10Test, TheBubblingGoesAtTheFirstEggReportAndDoesNotReturn) {
    cookTo("egg");
    auto& s = k10();
    EXPECT_TRUE(s.boil->visible());
    EXPECT_FALSE(s.egg->visible());
    play();
    ASSERT_TRUE(until([&] { return s.egg->visible(); }, 20));
    EXPECT_EQ(s.egg->currentFrame(), 0);
    EXPECT_FALSE(s.boil->visible());
    ASSERT_TRUE(until([&] { return cook().state() == cook::CookObj::State::Clearing; }, 90));
    EXPECT_FALSE(s.boil->visible());
    EXPECT_EQ(s.egg->currentFrame(), 5);
    EXPECT_FLOAT_EQ(s.friedRice->alpha(), 1.f);
}

TEST_F(RecipeK_10Test, TheRiceStaysWhereItLandsOnItsSecondFrameAndFades) {
    cookTo("addMat");
    auto& s = k10();
    wait(0.4);
    auto rice = s.items[0].clip;
    Point at = centre(*rice);
    // A miss first: back to its start unchanged.
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Moved, {at.x + 40, at.y + 200});
    touch(TouchPhase::Ended, {at.x + 40, at.y + 200});
    EXPECT_FLOAT_EQ(rice->x(), 400);
    EXPECT_FLOAT_EQ(rice->y(), 354);
    EXPECT_EQ(rice->currentFrame(), 0);
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Moved, {240, 470});
    touch(TouchPhase::Ended, {240, 470});
    EXPECT_TRUE(rice->visible());
    EXPECT_EQ(rice->currentFrame(), 1);
    EXPECT_FLOAT_EQ(rice->x(), 240);
    EXPECT_TRUE(s.rice->visible());
    wait(0.6);
    EXPECT_NEAR(rice->alpha(), 0, 1e-3);
    EXPECT_EQ(nowAct(), "addMat");
    EXPECT_EQ(s.offered(), 2u);
}

TEST_F(RecipeK_10Test, TheLadleStartsFromTheCounterTheTurnerLeft) {
    cookTo("riceMix");
    auto& s = k10();
    // The scramble's last move counted, so it left the counter turning.
    EXPECT_NE(s.eggMix->counter(), 0);
    EXPECT_EQ(s.riceMix->counter(), s.eggMix->counter());
    EXPECT_EQ(s.riceMix->ticks(), 0);
}

}  // namespace game::testing
