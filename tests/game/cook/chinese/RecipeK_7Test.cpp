// The black bean sauce's wok: twenty pieces roasted by the ladle or by themselves, and the two
// directional stirs sharing one turning counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_K/RecipeK_7.h"
#include "game/cook/material/ChangeObj.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

using cook::RecipeK_7;
using engine::Point;
using engine::display::TouchPhase;

TEST(RecipeK_7Tables, TheActionListIsTheRecipes) {
    const std::vector<std::string> acts{
        "fire",     "oil",   "addMat", "roastMat", "addMat",     "addMat", "addMat",     "addMat",
        "chunjang", "sugar", "oyster", "water",    "jjajangMix", "starch", "jjajangMix2"};
    EXPECT_EQ(RecipeK_7::actionList(), acts);
}

class RecipeK_7Test : public ChineseWokFixture {
  protected:
    RecipeK_7& k7() { return step<RecipeK_7>("K_7"); }
    void cookTo(const std::string& act) {
        cookChinese(0, {"K_7", "K_15"});
        ASSERT_TRUE(cookedTo("K_7", act));
    }
    // Moves the finger on the stirring tool by (dx, dy) and returns where it is.
    Point move(Point at, float dx, float dy) {
        at = {at.x + dx, at.y + dy};
        touch(TouchPhase::Moved, at);
        return at;
    }
};

TEST_F(RecipeK_7Test, TheMeatGoesInAsTwentyPiecesThatRoastByThemselvesInNinePointNineSeconds) {
    cookTo("roastMat");
    auto& s = k7();
    ASSERT_EQ(s.roasting.size(), static_cast<size_t>(RecipeK_7::PIECES));
    for (auto& p : s.roasting) EXPECT_TRUE(p->visible());
    EXPECT_EQ(s.roastMat->count(), 1);  // the first tick comes at once, with its whisk
    manager::SoundMgr::getInstance().clearLog();
    wait(9.8);
    EXPECT_EQ(nowAct(), "roastMat");
    EXPECT_EQ(s.roastMat->count(), 99);
    wait(0.2);
    EXPECT_EQ(s.roastMat->count(), 100);
    EXPECT_EQ(bar().count(), 100);
    EXPECT_EQ(sounds("HOOK"), 4);  // counts 21, 41, 61 and 81
    for (auto& p : s.roasting) EXPECT_NEAR(p->endAlpha(), 1, 1e-9);
    ASSERT_TRUE(until([&] { return nowAct() == "addMat"; }, 1));
    wait(2);
    EXPECT_EQ(s.roastMat->count(), 100);
}

// The pieces' bodies are 16-sided polygons of radius 10: two whose centres are under 20 apart
// start inside one another, and the physics solver pushes them apart (with warnings).
TEST_F(RecipeK_7Test, NoTwoMeatPiecesStartInsideOneAnother) {
    cookTo("roastMat");
    auto& s = k7();
    ASSERT_EQ(s.roasting.size(), static_cast<size_t>(RecipeK_7::PIECES));
    std::vector<Point> at;
    for (auto& p : s.roasting) at.push_back({p->x(), p->y()});
    for (size_t i = 0; i < at.size(); ++i)
        for (size_t j = i + 1; j < at.size(); ++j)
            EXPECT_GE(std::hypot(at[i].x - at[j].x, at[i].y - at[j].y), 20.f)
                << "pieces " << i << " and " << j;
    // Nothing pushes them: where they went in, they stay until the ladle comes.
    wait(0.2);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(s.roasting[i]->x(), at[i].x, 0.01) << i;
        EXPECT_NEAR(s.roasting[i]->y(), at[i].y, 0.01) << i;
    }
}

TEST_F(RecipeK_7Test, TheStirCounterCarriesAcrossTouchesAndIntoTheSecondStir) {
    cookTo("jjajangMix");
    auto& s = k7();
    wait(0.4);
    Point at = centre(*s.mix->tool);
    touch(TouchPhase::Began, at);
    at = move(at, -1, 0);  // the first move of the step never counts
    EXPECT_EQ(s.mix->ticks(), 0);
    EXPECT_EQ(s.mix->counter(), 0);
    at = move(at, -1, -1);
    EXPECT_EQ(s.mix->ticks(), 1);
    touch(TouchPhase::Ended, at);
    touch(TouchPhase::Began, at);
    at = move(at, -1, -2);  // a new touch keeps the counter: the first move counts at once
    EXPECT_EQ(s.mix->ticks(), 2);
    EXPECT_EQ(s.mix->counter(), 2);
    // Zig-zag: the counter swings between 1 and 2, every move counts.
    for (int k = 2; k < 100; ++k) {
        at = move(at, -1, k % 2 ? -1.f : 1.f);
        if (k == 49) {  // the 50th counted move
            EXPECT_FLOAT_EQ(s.sauce->alpha(), 1.f);
            EXPECT_NEAR(s.sauce->endAlpha(), 0, 1e-9);
        }
    }
    EXPECT_EQ(s.mix->ticks(), 100);
    EXPECT_NEAR(s.sauce->endAlpha(), 1, 1e-9);
    const int carried = s.mix->counter();
    EXPECT_NE(carried, 0);
    at = move(at, -1, -1);  // after the bar is full nothing counts
    EXPECT_EQ(bar().count(), 100);
    touch(TouchPhase::Ended, at);

    play();
    ASSERT_TRUE(until([&] { return nowAct() == "jjajangMix2"; }, 20));
    stopPlayer();
    EXPECT_EQ(s.mix2->counter(), carried);
    wait(0.4);
    at = centre(*s.mix2->tool);
    touch(TouchPhase::Began, at);
    move(at, -1, 1);  // straight on from the first stir's counter
    EXPECT_EQ(s.mix2->ticks(), 1);
}

TEST_F(RecipeK_7Test, TheSecondStirEndsOnTheSaucesThirdLook) {
    cookTo("jjajangMix2");
    auto& s = k7();
    EXPECT_TRUE(s.sauce->visible());
    EXPECT_FLOAT_EQ(s.sauce->alpha(), 1.f);
    EXPECT_NEAR(s.sauce->startAlpha(), 1, 1e-9);
    EXPECT_NEAR(s.sauce->endAlpha(), 0, 1e-9);
    play();
    ASSERT_TRUE(until([&] { return cook().state() == cook::CookObj::State::Clearing; }, 60));
    EXPECT_NEAR(s.sauce->endAlpha(), 1, 1e-9);
}

namespace {
// Colour without its lightness: each channel's share of the sum.
std::array<float, 3> chroma(uint32_t rgba) {
    const float r = static_cast<float>(rgba >> 24 & 0xff),
                g = static_cast<float>(rgba >> 16 & 0xff), b = static_cast<float>(rgba >> 8 & 0xff);
    const float sum = std::max(1.f, r + g + b);
    return {r / sum, g / sum, b / sum};
}
float light(uint32_t rgba) {
    const int r = rgba >> 24 & 0xff, g = rgba >> 16 & 0xff, b = rgba >> 8 & 0xff;
    return static_cast<float>(std::max({r, g, b}) + std::min({r, g, b})) / 510.f;
}
}  // namespace

// The sauce the stirs make covers the wok, but what was fried in it stays in sight through
// every look of it: where a vegetable lies (its layer centred at (240,505), the sauce at
// (240,495)), the sauce's picture keeps that vegetable's colour, only dimmed by the sauce over
// it; a plain dark pool leaves none of it.
TEST_F(RecipeK_7Test, WhatWasFriedShowsThroughEveryLookOfTheSauce) {
    constexpr float SEEN = 0.6f;  // of each vegetable's uncovered pixels, at least
    cookTo("fire");
    auto atlas = Assets::getAtlasCook(10);
    ASSERT_TRUE(atlas);
    // Bottom to top, as the wok stacks them.
    const char* veg[] = {"panCarrot0000", "panPotato0000", "panMushroom0000", "panGarlic0000"};
    std::vector<pixels::FramePixels> layers;
    for (const char* v : veg) layers.emplace_back(*atlas, atlas->getFrame(v));
    for (const auto& f : atlas->getFrames("panJjajang")) {
        const pixels::FramePixels sauce(*atlas, f);
        for (size_t k = 0; k < layers.size(); ++k) {
            const auto& l = layers[k];
            int top = 0, seen = 0;
            for (int y = 0; y < l.h; ++y)
                for (int x = 0; x < l.w; ++x) {
                    const engine::Point p{static_cast<float>(x), static_cast<float>(y)};
                    const uint32_t v = l.at(p);
                    if ((v & 0xff) < 200) continue;
                    bool covered = false;
                    for (size_t j = k + 1; j < layers.size(); ++j)
                        covered = covered || (layers[j].at(p) & 0xff) > 0;
                    if (covered) continue;
                    ++top;
                    const engine::Point stage{240 - l.w / 2.f + p.x, 505 - l.h / 2.f + p.y};
                    const uint32_t s = sauce.at(
                        {stage.x - (240 - sauce.w / 2.f), stage.y - (495 - sauce.h / 2.f)});
                    const auto a = chroma(s), b = chroma(v);
                    const float apart =
                        std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
                    seen += (s & 0xff) > 128 && apart < 0.1f && light(s) >= 0.45f * light(v);
                }
            ASSERT_GT(top, 0) << veg[k];
            EXPECT_GE(static_cast<float>(seen) / static_cast<float>(top), SEEN)
                << f.name << ": " << veg[k] << " shows in " << seen << " of " << top << " px";
        }
    }
}

}  // namespace game::testing
