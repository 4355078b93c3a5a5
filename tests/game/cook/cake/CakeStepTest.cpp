// The cake shop's steps on the cooking screen: the rules each scene keeps, checked by touches
// (or by the player that follows the guides where only the outcome matters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "game/Assets.h"
#include "game/cook/Recipe_J/RecipeJ_1.h"
#include "game/cook/Recipe_J/RecipeJ_11.h"
#include "game/cook/Recipe_J/RecipeJ_13.h"
#include "game/cook/Recipe_J/RecipeJ_5.h"
#include "game/cook/Recipe_J/RecipeJ_6.h"
#include "game/cook/Recipe_J/RecipeJ_7.h"
#include "game/cook/Recipe_J/RecipeJ_8.h"
#include "game/cook/Recipe_J/RecipeJ_9.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/kit/GuidedTool.h"
#include "game/cook/material/ChocoObj.h"
#include "game/objects/ani/CharAni.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class CakeStepTest : public BurgerFixture {
  protected:
    void cake(int menu, std::vector<std::string> names) {
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 9;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
    void touch(TouchPhase p, Point at) {
        harness().app().touch(p, at.x, at.y);
        frames(1);
    }
    // Small moves turning one way round from `at`, each 10 degrees on from the last, until
    // `done` holds or the moves run out; then the finger is lifted.
    void stirRound(Point at, int moves, const std::function<bool()>& done) {
        touch(TouchPhase::Began, at);
        for (int k = 0; k < moves && !done(); ++k) {
            double a = (5 + 10 * k) * M_PI / 180;
            at = {at.x - static_cast<float>(2 * std::cos(a)),
                  at.y - static_cast<float>(2 * std::sin(a))};
            touch(TouchPhase::Moved, at);
        }
        touch(TouchPhase::Ended, at);
    }
    void stroke(Point from, Point by, int moves) {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i)
            touch(TouchPhase::Moved, {from.x + by.x * i, from.y + by.y * i});
    }
};

TEST_F(CakeStepTest, TheCutterRunsOnlyWhileAVerticalStrokeHoldsAndIgnoresTheBackButton) {
    cake(0, {"J_5", "J_6"});
    auto& j5 = step<cook::RecipeJ_5>("J_5");
    wait(0.6);
    ASSERT_EQ(j5.nowAct(), "cut");
    EXPECT_TRUE(j5.line->visible());
    // The cutter lies on the stage, its blade over the sponge, not off the right edge.
    const auto knife = j5.cutter->getBounds(nullptr);
    EXPECT_GE(knife.x, 0);
    EXPECT_LE(knife.x + knife.width, 480);
    EXPECT_GE(knife.width, 150);
    EXPECT_TRUE(knife.intersects(j5.lower->getBounds(nullptr)));
    // Horizontal moves of 1 px or less vertically never start it.
    stroke({150, 650}, {10, 1}, 8);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::NOT_STARTED);
    touch(TouchPhase::Ended, {230, 658});
    // A vertical move starts it; held still, it keeps going; lifting pauses it.
    stroke({240, 650}, {0, 2}, 1);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    touch(TouchPhase::Ended, {240, 652});
    stroke({240, 650}, {0, -2}, 1);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::RUNNING);
    touch(TouchPhase::Ended, {240, 648});
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    EXPECT_EQ(j5.nowAct(), "cut");
    // A stroke begun on the back button never counts, through all of its phases.
    auto b = cook().backBtn()->getBounds(nullptr);
    stroke({b.x + b.width / 2, b.y + b.height / 2}, {0, 8}, 6);
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    touch(TouchPhase::Moved, {400, 700});
    touch(TouchPhase::Ended, {400, 700});
    EXPECT_EQ(j5.cutFlag(), cook::RecipeJ_5::PAUSED);
    // Held down long enough the cutter reaches its end: the line goes and the layers part.
    stroke({240, 650}, {0, 3}, 1);
    const float lowerX = j5.lower->x(), upperX = j5.upper->x();
    wait(3);
    EXPECT_FALSE(j5.line->visible());
    EXPECT_FLOAT_EQ(j5.lower->x(), lowerX - 40);
    EXPECT_FLOAT_EQ(j5.upper->x(), upperX + 50);
    touch(TouchPhase::Ended, {240, 653});
}

// The cutter's blade runs along the dashed line it cuts on, from its first frame to the end of
// its run, not on the board under the sponge; once the cut is made it goes with the layers.
TEST_F(CakeStepTest, TheCutterSawsOnItsLineAndGoesOnceTheCutIsMade) {
    cake(0, {"J_5", "J_6"});
    auto& j5 = step<cook::RecipeJ_5>("J_5");
    wait(0.6);
    ASSERT_EQ(j5.nowAct(), "cut");
    const auto line = j5.line->getBounds(nullptr);
    const float lineY = line.y + line.height / 2;
    auto middleY = [&] {
        const auto k = j5.cutter->getBounds(nullptr);
        return k.y + k.height / 2;
    };
    EXPECT_NEAR(middleY(), lineY, 6) << "before the first stroke";
    touch(TouchPhase::Began, {240, 650});
    touch(TouchPhase::Moved, {240, 653});
    for (int f = 0; f < 240 && j5.line->visible(); f += 10) {
        EXPECT_NEAR(middleY(), lineY, 6) << "frame " << f;
        frames(10);
    }
    touch(TouchPhase::Ended, {240, 653});
    EXPECT_FALSE(j5.line->visible());
    wait(0.4);
    EXPECT_TRUE(!j5.cutter->visible() || j5.cutter->alpha() == 0)
        << "the cutter is left on the board after the cut";
}

struct LayerCase {
    int menu;
    std::vector<std::string> acts;
    int sponge;
};
class CakeLayersTest : public CakeStepTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CakeLayersTest, TheLayersFollowTheMenuAndTheSceneMovesOnWithoutAPause) {
    const auto& c = GetParam();
    cake(c.menu, {"J_6", "J_7"});
    auto& j6 = step<cook::RecipeJ_6>("J_6");
    std::vector<std::string> acts;
    if (!j6.nowAct().empty()) acts.push_back(j6.nowAct());
    for (const auto& a : j6.actions()) acts.push_back(a);
    EXPECT_EQ(acts, c.acts);
    EXPECT_EQ(j6.bottom->currentFrame(), c.sponge);
    EXPECT_EQ(j6.carried->currentFrame(), c.sponge);
    EXPECT_EQ(j6.cream->currentFrame(), c.menu);
    EXPECT_EQ(j6.ending(), cook::RecipeStep::Ending::NextScene);
    play();
    // The last sponge's landing, half a second to the next action, which finds the list empty,
    // half a second to the scene change and its half-second cover: no clear effect, no clear
    // pose, no two seconds' pause.
    auto* last = c.menu >= 3 ? j6.smallTop.get() : j6.top.get();
    int frame = 0, landed = -1;
    bool cleared = false;
    ASSERT_TRUE(until(
        [&] {
            ++frame;
            if (landed < 0 && last->visible()) landed = frame;
            cleared |= cook().state() == cook::CookObj::State::Clearing;
            return running("J_7");
        },
        120))
        << ::testing::PrintToString(playerLog());
    EXPECT_FALSE(cleared);
    ASSERT_GE(landed, 0);
    EXPECT_NEAR((frame - landed) / 60.0, 1.5, 2.0 / 60);
    EXPECT_TRUE(j6.top->visible());
    EXPECT_EQ(j6.smallTop->visible(), c.menu >= 3);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, CakeLayersTest,
    ::testing::Values(LayerCase{0, {"cream", "addMatT"}, 0}, LayerCase{2, {"cream", "addMatT"}, 2},
                      LayerCase{3, {"cream", "addMatT", "addMatSB", "creamS", "addMatST"}, 0},
                      LayerCase{4, {"cream", "addMatT", "addMatSB", "creamS", "addMatST"}, 3}));

class CakeCoatTest : public CakeStepTest, public ::testing::WithParamInterface<int> {};

// The coat: the cake body, the coat and the spoon on the menu's frame, the guide lower for the
// one-tier cakes; the spoon paints at its own point (where it is placed), not at the finger,
// and only over the body;
// 60 cells finish it, the whole coat shows and the clear follows a second later.
TEST_P(CakeCoatTest, TheSpoonCoatsTheCakeByItsPointOverTheBodyOnly) {
    const int menu = GetParam();
    cake(menu, {"J_7", "J_13"});
    ASSERT_TRUE(until([&] { return nowAct() == "cream"; }, 2));
    auto& j7 = step<cook::RecipeJ_7>("J_7");
    for (auto* c : {j7.body.get(), j7.coat.get(), j7.spoon.get()})
        EXPECT_EQ(c->currentFrame(), menu);
    EXPECT_FLOAT_EQ(j7.body->scaleX(), 10.f / 7);
    EXPECT_FLOAT_EQ(j7.coat->scaleX(), 10.f / 7);
    EXPECT_FLOAT_EQ(j7.coat->x(), 80);
    EXPECT_FLOAT_EQ(j7.coat->y(), 327);
    EXPECT_FALSE(j7.coat->visible());
    const auto b = j7.body->getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 250, 0.5);
    EXPECT_NEAR(b.y + b.height / 2, 500, 0.5);
    auto* guide = cook().rotGuide();
    EXPECT_TRUE(guide->visible());
    EXPECT_FLOAT_EQ(guide->x(), 240);
    EXPECT_FLOAT_EQ(guide->y(), menu < 3 ? 480 : 400);
    EXPECT_EQ(bar().total(), 60);
    wait(0.4);
    // Held by its bowl, the spoon's point just left of the body: the finger is over the body,
    // the point is not, and nothing is painted.
    Point finger{j7.spoon->x() + 25, j7.spoon->y() + 25};
    touch(TouchPhase::Began, finger);
    const float midY = b.y + b.height / 2;
    auto movePointTo = [&](Point point) {
        finger = {finger.x + point.x - j7.spoon->x(), finger.y + point.y - j7.spoon->y()};
        touch(TouchPhase::Moved, finger);
    };
    movePointTo({b.x - 6, midY});
    movePointTo({b.x - 2, midY + 4});
    ASSERT_GT(finger.x, b.x);
    EXPECT_EQ(bar().count(), 0);
    movePointTo({b.x + 2, midY + 4});
    EXPECT_GT(bar().count(), 0);
    touch(TouchPhase::Ended, finger);
    play();
    int frame = 0, done = -1;
    ASSERT_TRUE(until(
        [&] {
            ++frame;
            if (done < 0 && j7.coat->visible()) done = frame;
            return cook().state() == cook::CookObj::State::Clearing;
        },
        120))
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(bar().count(), 60);
    EXPECT_TRUE(j7.coat->visible());
    EXPECT_NEAR((frame - done) / 60.0, 1.0, 2.0 / 60);
    wait(0.5);
    EXPECT_FLOAT_EQ(j7.spoon->alpha(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Menus, CakeCoatTest, ::testing::Values(0, 2, 3, 5));

struct SpreadCase {
    int menu;
    const char* step;
    const char* next;
};
class CakeSpreadTest : public CakeStepTest, public ::testing::WithParamInterface<SpreadCase> {};

// Through every stroke of the guide-following player, the spoon spreads with its bowl: the
// brush's stamp (right of and below the point it paints at) lies on the bowl, nothing of the
// spoon hangs below the bowl over the cake's front, and none of it reaches the progress bar
// or her face, or leaves the stage.
TEST_P(CakeSpreadTest, TheSpoonSpreadsWithItsBowlAndHoldsItsHandleUp) {
    const auto& c = GetParam();
    cake(c.menu, {c.step, c.next});
    struct Spread {
        const char* name;
        cook::kit::PaintAction* act;
        engine::display::MovieClip* spoon;
    };
    std::vector<Spread> acts;
    if (std::string(c.step) == "J_6") {
        auto& j6 = step<cook::RecipeJ_6>("J_6");
        acts = {{"cream", j6.creamAct.get(), j6.spoon.get()},
                {"creamS", j6.creamSAct.get(), j6.spoon.get()}};
    } else {
        auto& j7 = step<cook::RecipeJ_7>("J_7");
        acts = {{"cream", j7.creamAct.get(), j7.spoon.get()}};
    }
    auto* her = screen().heroine();
    ASSERT_TRUE(her && her->zone(0));
    const auto face = her->zone(0)->getBounds(nullptr);
    const float barBottom = bar().getBounds(nullptr).bottom();
    auto atlas = Assets::getAtlasCook(9);
    std::map<std::string, std::unique_ptr<pixels::FramePixels>> seen;
    int looked = 0, frame = 0;
    std::string fault;
    auto look = [&] {
        if (++frame % 3 || !fault.empty()) return;
        for (auto [name, a, spoon] : acts) {
            auto* surface = a->surface();
            // Once the spoon has come in and the player spreads with it.
            if (!surface || bar().count() == 0 || !spoon->visible() || spoon->alpha() < 1) continue;
            ++looked;
            const auto& f = spoon->frame();
            auto& px = seen[f.name];
            if (!px) px = std::make_unique<pixels::FramePixels>(*atlas, f);
            const auto at = spoon->localToGlobal({spoon->pivotX(), spoon->pivotY()});
            const float size = 40 * surface->scaleX();
            int bowl = 0, all = 0;
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j, ++all) {
                    const engine::Point p{at.x + size * (0.25f + 0.1f * i),
                                          at.y + size * (0.25f + 0.1f * j)};
                    bowl += px->alphaAt(spoon->globalToLocal(p)) > 128;
                }
            const auto box = pixels::opaqueBox(*atlas, f);
            const auto a0 = spoon->localToGlobal({box.left(), box.top()});
            const auto a1 = spoon->localToGlobal({box.right(), box.bottom()});
            const engine::Rect drawn{a0.x, a0.y, a1.x - a0.x, a1.y - a0.y};
            std::ostringstream where;
            where << name << " painting at (" << at.x << "," << at.y << "), the spoon over ("
                  << drawn.left() << "," << drawn.top() << ")-(" << drawn.right() << ","
                  << drawn.bottom() << "): ";
            if (bowl * 10 < all * 8)
                fault = where.str() + "the stamp lies off the bowl";
            else if (drawn.bottom() > at.y + size * 1.5f)
                fault = where.str() + "the handle hangs below the bowl";
            else if (drawn.top() < barBottom || drawn.intersects(face))
                fault = where.str() + "over the progress bar or her face";
            else if (drawn.left() < 0 || drawn.right() > 480 || drawn.bottom() > 800)
                fault = where.str() + "off the stage";
        }
    };
    play();
    ASSERT_TRUE(until(
        [&] {
            look();
            return running(c.next);
        },
        120))
        << ::testing::PrintToString(playerLog());
    EXPECT_GT(looked, 30);
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Steps, CakeSpreadTest,
                         ::testing::Values(SpreadCase{0, "J_6", "J_7"}, SpreadCase{3, "J_6", "J_7"},
                                           SpreadCase{0, "J_7", "J_13"},
                                           SpreadCase{3, "J_7", "J_13"}));

class CakePlatingTest : public CakeStepTest, public ::testing::WithParamInterface<int> {};

// Every entry of the menu's list is revealed by its plan, then the topper and the buttons.
TEST_P(CakePlatingTest, EveryEntryOfTheMenusListIsRevealedByItsPlan) {
    const int menu = GetParam();
    const size_t count[] = {14, 7, 4, 14, 10, 18};
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    ASSERT_EQ(j13.shown.size(), count[menu]);
    for (auto& e : j13.shown) EXPECT_FALSE(e->visible());
    play();
    ASSERT_TRUE(until([&] { return j13.nowAct() == "showBtn" && j13.comBtn->visible(); }, 120))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    EXPECT_EQ(j13.idx(), static_cast<int>(count[menu]));
    for (auto& e : j13.shown) EXPECT_TRUE(e->visible());
    EXPECT_TRUE(j13.topper->visible());
    EXPECT_FLOAT_EQ(j13.topper->y(), menu < 3 ? 430 : 355);
}

// What the plan's actions lay, by menu, from the plan's text: the entries piped as dollops, and
// the one syrup or sieved dusting (-1: none) that lies over the cake's top.
TEST_P(CakePlatingTest, EachDollopFitsItsTapSquareAndTheDustingOrSyrupCoversTheTop) {
    const int menu = GetParam();
    struct Plan {
        std::vector<int> dollops;
        int coat;
    };
    auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    std::vector<int> five = range(0, 4), ten = range(6, 15);
    five.insert(five.end(), ten.begin(), ten.end());
    const Plan plans[] = {{range(5, 13), 0}, {range(1, 5), -1}, {{}, 0},
                          {range(1, 11), 0}, {range(0, 4), -1}, {five, -1}};
    const auto& plan = plans[menu];
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    const auto entries = cook::RecipeJ_13::entries(menu);
    const float half = cook::RecipeJ_13::TAP_SIZE / 2;
    for (int i : plan.dollops) {
        const auto b = j13.shown[static_cast<size_t>(i)]->getBounds(nullptr);
        const auto& e = entries[static_cast<size_t>(i)];
        EXPECT_GE(b.left(), e.x - half) << "dollop " << i;
        EXPECT_LE(b.right(), e.x + half) << "dollop " << i;
        EXPECT_GE(b.top(), e.y - half) << "dollop " << i;
        EXPECT_LE(b.bottom(), e.y + half) << "dollop " << i;
    }
    if (plan.coat < 0) return;
    // The cake's top face: the upper part of its picture's paint, as wide as the cake.
    auto painted = [atlas = Assets::getAtlasCook(9)](const engine::display::Image& img) {
        const auto b = pixels::opaqueBox(*atlas, img.frame());
        const auto a = img.localToGlobal({b.left(), b.top()});
        const auto z = img.localToGlobal({b.right(), b.bottom()});
        return engine::Rect{a.x, a.y, z.x - a.x, z.y - a.y};
    };
    const auto cake = painted(*j13.cake);
    const auto coat = painted(*j13.shown[static_cast<size_t>(plan.coat)]);
    EXPECT_LE(coat.left(), cake.left() + 0.1f * cake.width);
    EXPECT_GE(coat.right(), cake.right() - 0.1f * cake.width);
    EXPECT_LE(std::abs(coat.top() - cake.top()), 10);
}

INSTANTIATE_TEST_SUITE_P(Menus, CakePlatingTest, ::testing::Range(0, 6));

namespace {
// HLS lightness of an RGBA pixel, 0..1.
float lightness(uint32_t rgba) {
    const float r = static_cast<float>(rgba >> 24 & 0xff),
                g = static_cast<float>(rgba >> 16 & 0xff), b = static_cast<float>(rgba >> 8 & 0xff);
    return (std::max({r, g, b}) + std::min({r, g, b})) / 510.f;
}

// The cake's top face on the pixels of its picture: up each column from the cake's foot, the
// side's outline, then the side, then the top's front edge (its outline, darker than the coat);
// down from the picture's top, past the top's back edge.
struct TopFace {
    pixels::FramePixels coat;
    float coatLight;
    TopFace(const engine::render::TextureAtlas& atlas, const engine::render::Frame& f)
        : coat(atlas, f), coatLight(lightness(coat.at({coat.w / 2.f, 40}))) {}
    bool dark(uint32_t px) const { return (px & 0xff) > 128 && lightness(px) < 0.87f * coatLight; }
    // The top's front edge at a column of the cake's picture, or -1.
    float frontEdge(float x) const {
        float y = static_cast<float>(coat.h) - 1;
        while (y > 0 && (coat.alphaAt({x, y}) <= 128)) --y;
        while (y > 0 && dark(coat.at({x, y}))) --y;
        while (y > 0 && !dark(coat.at({x, y}))) --y;
        while (y > 0 && dark(coat.at({x, y}))) --y;
        return y > 0 ? y : -1.f;
    }
    float backEdge(float x) const {
        float y = 0;
        while (y < static_cast<float>(coat.h) && coat.alphaAt({x, y}) <= 128) ++y;
        while (y < static_cast<float>(coat.h) && dark(coat.at({x, y}))) ++y;
        return y;
    }
};
}  // namespace

// The syrup or the sieved dusting lies on the cake's top face: every pixel of its paint lands
// between the top's back and front edges, none on the side below the front edge (drips would
// read as pins stuck down the side) nor on the counter behind the cake.
class CakeTopLayerTest : public CakePlatingTest {};

// Menu 0's syrup and the dustings of menus 2 and 3, each the list's entry 0.
TEST_P(CakeTopLayerTest, TheSyrupOrDustingLiesWithinTheTop) {
    constexpr float SLACK = 2;  // px of the top's outline a stroke may touch
    const int menu = GetParam();
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    auto atlas = Assets::getAtlasCook(9);
    const TopFace top(*atlas, j13.cake->frame());
    auto& laid = *j13.shown[0];
    const pixels::FramePixels paint(*atlas, laid.frame());
    int all = 0, off = 0;
    for (int y = 0; y < paint.h; ++y)
        for (int x = 0; x < paint.w; ++x) {
            if (paint.alphaAt({static_cast<float>(x), static_cast<float>(y)}) <= 128) continue;
            ++all;
            const auto at = j13.cake->globalToLocal(laid.localToGlobal({x + 0.5f, y + 0.5f}));
            const float front = top.frontEdge(std::floor(at.x)),
                        back = top.backEdge(std::floor(at.x));
            off += front < 0 || at.y > front + SLACK || at.y < back - SLACK;
        }
    ASSERT_GT(all, 0);
    EXPECT_EQ(off, 0) << laid.frame().name << ": " << off << " of " << all
                      << " px off the cake's top";
}

INSTANTIATE_TEST_SUITE_P(Menus, CakeTopLayerTest, ::testing::Values(0, 2, 3));

// Every topping, dollop and topper lies on the cake's top face, not on its side nor behind
// the cake: up the cake's picture from its foot, the side's outline, then the side, then the
// top's front edge (its outline, darker than the coat); what is laid has its middle above that
// edge, and below the top's back edge (its outline, down from the picture's top).
TEST_P(CakePlatingTest, EverythingLaidLiesOnTheCakesTop) {
    const int menu = GetParam();
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    play();
    ASSERT_TRUE(until([&] { return j13.nowAct() == "showBtn" && j13.comBtn->visible(); }, 120))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    auto atlas = Assets::getAtlasCook(9);
    const TopFace top(*atlas, j13.cake->frame());
    auto frontEdge = [&](float x) { return top.frontEdge(x); };
    auto backEdge = [&](float x) { return top.backEdge(x); };
    std::vector<engine::display::Image*> laid;
    for (auto& e : j13.shown) laid.push_back(e.get());
    laid.push_back(j13.topper.get());
    for (auto* pic : laid) {
        const auto box = pixels::opaqueBox(*atlas, pic->frame());
        ASSERT_FALSE(box.empty()) << pic->frame().name;
        const auto mid = j13.cake->globalToLocal(
            pic->localToGlobal({box.x + box.width / 2, box.y + box.height / 2}));
        const float edge = frontEdge(std::floor(mid.x));
        EXPECT_GT(edge, 0) << pic->frame().name << " beside the cake";
        EXPECT_LT(mid.y, edge) << pic->frame().name << " on the cake's side, " << mid.y - edge
                               << " px below the top's front edge";
        const float back = backEdge(std::floor(mid.x));
        EXPECT_GT(mid.y, back) << pic->frame().name << " behind the cake, " << back - mid.y
                               << " px above the top's back edge";
    }
}

// The topper stands among what the plating laid without hiding it: at its place, it covers no
// more than a quarter of any picture of the menu's list (the ice-cream cake's leaf pick stood
// over its kiwi slices, the blueberry cake's pick hid two of its back dollops by nearly half).
TEST_P(CakePlatingTest, TheTopperLeavesEveryToppingThreeQuartersInSight) {
    const int menu = GetParam();
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    ASSERT_FLOAT_EQ(j13.topper->x(), 290);
    ASSERT_FLOAT_EQ(j13.topper->y(), menu < 3 ? 430 : 355);
    auto atlas = Assets::getAtlasCook(9);
    const pixels::FramePixels topper(*atlas, j13.topper->frame());
    for (size_t i = 0; i < j13.shown.size(); ++i) {
        const auto& e = *j13.shown[i];
        const pixels::FramePixels laid(*atlas, e.frame());
        EXPECT_LE(pixels::shareOn(laid, e, 128, topper, *j13.topper, 129, 255), 0.25f)
            << "menu " << menu << ": entry " << i << " (" << e.frame().name << ") under the topper";
    }
}

// A topping (a saucer of berries, a chocolate plate) or the topper waits wholly on the stage
// while the player may take it, and stays there as it is dragged onto the cake.
TEST_P(CakePlatingTest, WhatIsDraggedOnWaitsWhollyOnTheStage) {
    const int menu = GetParam();
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    auto atlas = Assets::getAtlasCook(9);
    std::vector<engine::display::Image*> items;
    for (auto& c : j13.carried) items.push_back(c.get());
    items.push_back(j13.carriedTopper.get());
    std::set<std::string> looked;
    std::string fault;
    play();
    ASSERT_TRUE(until(
        [&] {
            for (auto* item : items) {
                // Once it has slid in from the right (from x 700 to 400).
                if (!item->visible() || !item->touchable() || item->x() > 400.5f || !fault.empty())
                    continue;
                looked.insert(item->frame().name);
                const auto box = pixels::opaqueBox(*atlas, item->frame());
                const auto a = item->localToGlobal({box.left(), box.top()});
                const auto z = item->localToGlobal({box.right(), box.bottom()});
                if (a.x < 0 || a.y < 0 || z.x > 480 || z.y > 800)
                    fault = item->frame().name + " drawn over (" + std::to_string(a.x) + "," +
                            std::to_string(a.y) + ")-(" + std::to_string(z.x) + "," +
                            std::to_string(z.y) + ")";
            }
            return j13.nowAct() == "showBtn";
        },
        120))
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(fault, "");
    EXPECT_EQ(looked.size(), cook::RecipeJ_13::matArr(menu).size() + 1);
}

TEST_F(CakeStepTest, TheSecondToppingOfMenuZeroLaysThreePictures) {
    cake(0, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    play();
    ASSERT_TRUE(until([&] { return j13.idx() >= 2; }, 60));
    ASSERT_TRUE(until([&] { return j13.idx() > 2; }, 60));
    EXPECT_EQ(j13.idx(), 5);
    EXPECT_TRUE(j13.shown[4]->visible());
    EXPECT_FALSE(j13.shown[5]->visible());
}

class CakePipingTest : public CakeStepTest, public ::testing::WithParamInterface<int> {};

// Each dollop is piped where it shows: the bag's cream sits on the dollop; through every
// frame of every dollop, the back ones too, the bag keeps under the progress bar, off her face
// and on the stage; nothing of the bag is left once it has faded.
TEST_P(CakePipingTest, TheBagPipesOnTheDollopAndLeavesNothingBehind) {
    const int menu = GetParam();
    cake(menu, {"J_13"});
    auto& j13 = step<cook::RecipeJ_13>("J_13");
    auto* her = screen().heroine();
    ASSERT_TRUE(her && her->zone(0));
    const auto face = her->zone(0)->getBounds(nullptr);
    const float barBottom = bar().getBounds(nullptr).bottom();
    size_t dollops = 0;
    for (int n : cook::RecipeJ_13::creamArr(menu)) dollops += static_cast<size_t>(n);
    std::set<int> piped;
    std::string fault;
    int tapped = -1, since = 0;
    play();
    ASSERT_TRUE(until(
        [&] {
            if (!j13.piping->visible() || !fault.empty()) return j13.nowAct() == "showBtn";
            if (j13.idx() - 1 != tapped) {
                tapped = j13.idx() - 1;
                since = 0;
                piped.insert(tapped);
            }
            const auto bag = j13.piping->getBounds(nullptr);
            const auto d = j13.shown[static_cast<size_t>(tapped)]->getBounds(nullptr);
            std::ostringstream where;
            where << "dollop " << tapped << " at (" << d.x + d.width / 2 << ","
                  << d.y + d.height / 2 << "), the bag over (" << bag.left() << "," << bag.top()
                  << ")-(" << bag.right() << "," << bag.bottom() << "): ";
            if (++since == 15 && (!bag.contains(d.x + d.width / 2, d.y + d.height / 2) ||
                                  bag.bottom() > d.bottom() + 10))
                fault = where.str() + "its cream is not on the dollop";
            else if (bag.top() < barBottom || bag.intersects(face))
                fault = where.str() + "over the progress bar or her face";
            else if (bag.left() < 0 || bag.right() > 480)
                fault = where.str() + "off the stage";
            return false;
        },
        120))
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(fault, "");
    EXPECT_EQ(piped.size(), dollops);
    stopPlayer();
    wait(1);
    EXPECT_FALSE(j13.piping->visible());
}

INSTANTIATE_TEST_SUITE_P(Menus, CakePipingTest, ::testing::Values(0, 1, 3, 4, 5));

TEST_F(CakeStepTest, TheSweetPotatoesAreSteamedAndTakenOutByThePlayer) {
    cake(3, {"J_9", "J_4"});
    auto& j9 = step<cook::RecipeJ_9>("J_9");
    EXPECT_EQ(j9.steamer->x(), 240);
    play();
    ASSERT_TRUE(until([&] { return running("J_4"); }, 120))
        << ::testing::PrintToString(playerLog());
}

// The chocolate pot's body frame (its type) while it is armed; -1 without one.
static int chocoPotType(cook::RecipeJ_8& j8) {
    auto* guided = dynamic_cast<cook::kit::GuidedTool*>(j8.chocoAct->tool());
    auto* pot = guided ? dynamic_cast<cook::ChocoObj*>(guided->tool()) : nullptr;
    for (int i = 0; pot && i < pot->numChildren(); ++i)
        if (auto* body = dynamic_cast<engine::display::MovieClip*>(pot->getChildAt(i)))
            return body->currentFrame();
    return -1;
}

TEST_F(CakeStepTest, TheDoubleBoilersWaterGrowsFromNothingAndSettlesForASecond) {
    cake(1, {"J_8", "J_5"});
    auto& j8 = step<cook::RecipeJ_8>("J_8");
    ASSERT_TRUE(until([&] { return j8.nowAct() == "water"; }, 2));
    EXPECT_FALSE(j8.water->visible());
    EXPECT_FALSE(j8.innerBack->visible());
    EXPECT_FALSE(j8.bowlFront->visible());
    // The first share shows the water at nothing and grows it to the share.
    j8.act(0, 0.4);
    EXPECT_TRUE(j8.water->visible());
    EXPECT_FLOAT_EQ(j8.water->scaleX(), 0);
    wait(0.3);
    EXPECT_FLOAT_EQ(j8.water->scaleX(), 0.4f);
    // A pour that stops and restarts goes on from there.
    j8.act(0, 0.5);
    EXPECT_FLOAT_EQ(j8.water->scaleX(), 0.4f);
    wait(0.3);
    EXPECT_FLOAT_EQ(j8.water->scaleX(), 0.5f);
    j8.act(1);
    wait(0.9);
    EXPECT_EQ(j8.nowAct(), "water");
    wait(0.2);
    EXPECT_EQ(j8.nowAct(), "fire");
}

struct ChocolateCase {
    int menu;
    int type;  // of the pot, and the frame of the chocolate and its mixture
};
class CakeDoubleBoilerTest : public CakeStepTest,
                             public ::testing::WithParamInterface<ChocolateCase> {};

// The player pours, lights and pours the chocolate; the stir is done by hand over the pot.
TEST_P(CakeDoubleBoilerTest, TheMenusChocolateIsMeltedAndStirredSmoothInTheBowl) {
    const auto& c = GetParam();
    cake(c.menu, {"J_8", "J_5"});
    auto& j8 = step<cook::RecipeJ_8>("J_8");
    std::vector<std::string> acts{j8.nowAct()};
    for (const auto& a : j8.actions()) acts.push_back(a);
    if (acts.front().empty()) acts.erase(acts.begin());
    EXPECT_EQ(acts, (std::vector<std::string>{"water", "fire", "iron", "choco", "chocoMix"}));
    play();
    ASSERT_TRUE(until([&] { return j8.nowAct() == "choco" && chocoPotType(j8) >= 0; }, 60))
        << ::testing::PrintToString(playerLog());
    EXPECT_EQ(chocoPotType(j8), c.type);
    // The pot's chocolate falls behind the bowl's front, into the bowl.
    EXPECT_LT(j8.getChildIndex(j8.chocoAct->tool()), j8.getChildIndex(j8.bowlFront.get()));
    // The bowl sits in the pot by now.
    EXPECT_TRUE(j8.innerBack->visible());
    EXPECT_FLOAT_EQ(j8.innerBack->y(), 485);
    EXPECT_FLOAT_EQ(j8.bowlFront->y(), 535);
    EXPECT_TRUE(j8.water->visible());
    EXPECT_FLOAT_EQ(j8.water->scaleX(), 1);
    ASSERT_TRUE(until([&] { return j8.nowAct() == "chocoMix"; }, 60))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    EXPECT_TRUE(j8.choco->visible());
    EXPECT_EQ(j8.choco->currentFrame(), c.type);
    EXPECT_EQ(j8.mixture->currentFrame(), c.type);
    EXPECT_TRUE(j8.mixture->visible());
    EXPECT_FLOAT_EQ(j8.mixture->alpha(), 0);
    wait(0.4);
    // Small steps turning one way round, the paddle over the pot's back: a tick a move.
    stirRound({360, 400}, 140, [&] { return j8.chocoMix->ticks() >= cook::RecipeJ_8::TOTAL_BAR; });
    EXPECT_EQ(j8.chocoMix->ticks(), cook::RecipeJ_8::TOTAL_BAR);
    EXPECT_EQ(bar().count(), cook::RecipeJ_8::TOTAL_BAR);
    EXPECT_FLOAT_EQ(j8.mixture->alpha(), 1);
    // 0.1 rad a tick, all one way (the engine keeps angles within one turn).
    EXPECT_NEAR(
        std::remainder(j8.contents->rotation() - 0.1 * cook::RecipeJ_8::TOTAL_BAR, 2 * M_PI), 0,
        1e-3);
    EXPECT_TRUE(until([&] { return running("J_5"); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Menus, CakeDoubleBoilerTest,
                         ::testing::Values(ChocolateCase{1, 0}, ChocolateCase{4, 1}));

// The whisked layers turn with the contents: however far they turn they stay in the bowl, and the
// circling whisk's point stays over them.
TEST_F(CakeStepTest, TheWhiskedMixturesStayInTheBowlAsTheyTurn) {
    struct Case {
        int menu;
        const char* step;
    } cases[] = {{0, "J_1"}, {4, "J_1"}, {4, "J_11"}};
    for (const auto& c : cases) {
        cake(c.menu, {c.step, "J_13"});
        auto& bowl = step<cook::kit::MixingBowlStep>(c.step);
        std::vector<engine::display::DisplayObject*> mixes;
        cook::kit::StirAction* mix = nullptr;
        if (std::string(c.step) == "J_1") {
            auto& j1 = step<cook::RecipeJ_1>("J_1");
            mixes = {c.menu == 4 ? j1.vIcecreamMix.get() : j1.vPowderMix.get()};
            mix = j1.mix.get();
        } else {
            auto& j11 = step<cook::RecipeJ_11>("J_11");
            mixes = {j11.icecream.get(), j11.syrupMix.get()};
            mix = j11.mixAct.get();
        }
        const auto back = bowl.bowlB->getBounds(nullptr);
        const auto front = bowl.bowlF->getBounds(nullptr);
        // A round pool (a square picture) keeps its disc wherever it turns.
        for (auto* m : mixes) {
            bowl.contents->setRotation(0);
            const auto still = m->getBounds(nullptr);
            EXPECT_FLOAT_EQ(still.width, still.height) << c.step;
            const float r = still.width / 2;
            for (float turn : {0.f, 0.8f, 1.6f, 2.4f}) {
                bowl.contents->setRotation(turn);
                const auto b = m->getBounds(nullptr);
                const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
                EXPECT_GE(cx - r, back.left()) << c.step << " " << turn;
                EXPECT_LE(cx + r, back.right()) << c.step << " " << turn;
                EXPECT_GE(cy - r, back.top()) << c.step << " " << turn;
                EXPECT_LE(cy + r, front.bottom()) << c.step << " " << turn;
            }
        }
        bowl.contents->setRotation(0);
        // The whisk's point circles the rotation guide, 40 round it at most, over the mixture.
        const auto under = mixes.back()->getBounds(nullptr);
        EXPECT_GE(mix->guide.x - 40, under.left()) << c.step;
        EXPECT_LE(mix->guide.x + 40, under.right()) << c.step;
        EXPECT_GE(mix->guide.y - 40, under.top()) << c.step;
        EXPECT_LE(mix->guide.y + 40, under.bottom()) << c.step;
    }
}

TEST_F(CakeStepTest, TheSyrupIsWhiskedIntoTheIceCreamBaseAndOnlyOverTheBowl) {
    cake(4, {"J_11", "J_13"});
    auto& j11 = step<cook::RecipeJ_11>("J_11");
    // The base waits in the bowl before anything is poured.
    EXPECT_TRUE(j11.icecream->visible());
    EXPECT_FALSE(j11.syrup->visible());
    EXPECT_FALSE(j11.syrupMix->visible());
    EXPECT_FLOAT_EQ(j11.syrup->x(), 48);
    play();
    ASSERT_TRUE(until([&] { return j11.syrup->visible(); }, 30))
        << ::testing::PrintToString(playerLog());
    ASSERT_TRUE(until([&] { return j11.nowAct() == "syrupMix"; }, 30))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    EXPECT_FLOAT_EQ(j11.syrup->alpha(), 1);
    wait(0.4);
    auto& mix = *j11.mixAct;
    // Up over the bowl counts; down out of it only moves the whisk; back up compares with the
    // last move over the bowl (90 degrees), not with the one outside.
    touch(TouchPhase::Began, {350, 450});
    touch(TouchPhase::Moved, {350, 444});
    EXPECT_EQ(mix.ticks(), 1);
    touch(TouchPhase::Moved, {351, 694});
    EXPECT_EQ(mix.ticks(), 1);
    EXPECT_FLOAT_EQ(mix.tool->y(), 694);
    touch(TouchPhase::Moved, {350, 444});
    EXPECT_EQ(mix.ticks(), 1);
    EXPECT_EQ(mix.counter(), 0);
    touch(TouchPhase::Ended, {350, 444});
    stirRound({350, 444}, 260, [&] { return mix.ticks() >= cook::RecipeJ_11::TOTAL_BAR; });
    EXPECT_EQ(mix.ticks(), cook::RecipeJ_11::TOTAL_BAR);
    // The mixture counts the ticks before each: 199/200 at the end; the syrup stays under it.
    EXPECT_FLOAT_EQ(j11.syrupMix->alpha(), 199.f / 200);
    EXPECT_TRUE(j11.syrup->visible());
    EXPECT_FLOAT_EQ(j11.syrup->alpha(), 1);
    EXPECT_TRUE(until([&] { return running("J_13"); }, 5));
}

}  // namespace game::testing
