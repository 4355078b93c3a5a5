#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ParticleConfig.h"
#include "engine/core/Easing.h"
#include "game/Assets.h"
#include "game/cook/Particles.h"
#include "game/cook/Recipe_B/RecipeB_2.h"
#include "game/cook/Recipe_D/RecipeD_12.h"
#include "game/cook/Recipe_I/RecipeI_5.h"
#include "game/cook/Recipe_J/RecipeJ_10.h"
#include "game/cook/Recipe_J/RecipeJ_3.h"
#include "game/cook/Recipe_J/RecipeJ_8.h"
#include "game/cook/Recipe_K/RecipeK_3.h"
#include "game/cook/Recipe_L/RecipeL_10.h"
#include "game/cook/Recipe_L/RecipeL_15.h"
#include "game/cook/Recipe_L/RecipeL_3.h"
#include "game/cook/kit/DeepFryStep.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/OvenTimerStep.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/kit/PotBoilStep.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/SwipeAction.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/pasta/PastaFixture.h"

namespace game::testing {
namespace {

using engine::Point;
using engine::display::TouchPhase;

// 1 - (1 - t)^2: the ease of every tween that names none.
float outQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

class StepMotionTest : public PastaFixture {
  protected:
    void TearDown() override {
        cook::Particles::forceHardware(std::nullopt);
        PastaFixture::TearDown();
    }
    cook::kit::KitStep& kit() { return *dynamic_cast<cook::kit::KitStep*>(now()); }
    int sounds(const std::string& cls) {
        int n = 0;
        for (const auto& l : sound().log()) n += l == "sound " + cls ? 1 : 0;
        return n;
    }
    // Runs the player through the whole step.
    void playOut(const std::string& name, double seconds = 120) {
        play();
        until([&] { return !running(name); }, seconds);
        stopPlayer();
    }
};

// An item slides in from 300 to the right over 0.3 s: at half its time it has come 3/4 of
// the way, not half.
TEST_F(StepMotionTest, ASlideInIsAtTheOutQuadsShareAtHalfItsTime) {
    auto s = std::make_shared<engine::display::Sprite>();
    _game->addChild(s);
    cook::kit::KitStep::slideIn(*s, 100, 200);
    EXPECT_FLOAT_EQ(s->x(), 400);
    frames(9);                                                   // 0.15 s
    EXPECT_NEAR(s->x(), 100 + 300 * (1 - outQuad(0.5f)), 0.01);  // 175
    frames(9);
    EXPECT_FLOAT_EQ(s->x(), 100);
    s->removeFromParent();
}

// The start button of every oven and cooler is a push button: pressed, it shows its down
// picture; released off it, nothing starts; released over it, the bake starts.
struct OvenCase {
    int shop, menu;
    const char* step;
};
class OvenStartTest : public StepMotionTest, public ::testing::WithParamInterface<OvenCase> {};

TEST_P(OvenStartTest, StartsOnAReleaseOverTheButtonOnly) {
    const auto& c = GetParam();
    cookShop(c.shop, c.menu, {c.step});
    ASSERT_TRUE(playTo(c.step, "timer")) << playerResult;
    auto* oven = dynamic_cast<cook::kit::OvenTimerStep*>(now());
    ASSERT_NE(oven, nullptr);
    // The keys are clips on their first frame.
    EXPECT_EQ(oven->plusKey->currentFrame(), 0);
    EXPECT_EQ(oven->minusKey->currentFrame(), 0);
    wait(0.1);
    touch(TouchPhase::Began, centre(*oven->plusKey));
    wait(1.6);
    touch(TouchPhase::Ended, centre(*oven->plusKey));
    ASSERT_EQ(oven->time(), cook::kit::OvenTimerStep::TIME_FULL);
    ASSERT_TRUE(oven->startBtn->visible());
    const Point at = centre(*oven->startBtn);
    touch(TouchPhase::Began, at);
    EXPECT_TRUE(oven->startBtn->isDown());
    EXPECT_EQ(oven->startBtn->background().frame().name, "ovenTimerStart0001");
    EXPECT_NE(oven->door->currentFrame(), 4);  // a press alone starts nothing
    touch(TouchPhase::Moved, {at.x, at.y - 200});
    touch(TouchPhase::Ended, {at.x, at.y - 200});
    wait(0.3);
    EXPECT_NE(oven->door->currentFrame(), 4);
    EXPECT_EQ(oven->time(), cook::kit::OvenTimerStep::TIME_FULL);
    EXPECT_TRUE(oven->startBtn->visible());
    EXPECT_EQ(oven->startBtn->background().frame().name, "ovenTimerStart0000");
    tap(at);
    EXPECT_EQ(oven->door->currentFrame(), 4);
    EXPECT_FALSE(oven->startBtn->visible());
    wait(0.2);
    EXPECT_LT(oven->time(), cook::kit::OvenTimerStep::TIME_FULL);
}

INSTANTIATE_TEST_SUITE_P(Ovens, OvenStartTest,
                         ::testing::Values(OvenCase{1, 0, "B_11"}, OvenCase{2, 0, "C_3"},
                                           OvenCase{9, 0, "J_3"}, OvenCase{9, 3, "J_10"},
                                           OvenCase{9, 4, "J_12"}, OvenCase{8, 0, "I_4"},
                                           OvenCase{11, 0, "L_9"}));

// Whatever drops into water or oil bursts the splash particles ("ParticleConfigSplash" with
// "eatPs0000") for 0.1 s from the step's emitter place, drawn just under the fire button.
struct SplashCase {
    int shop, menu;
    const char* step;
    Point emitter;
    bool dropSplashes = true;  // D_1's noodles go in without one
};
class SplashTest : public StepMotionTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashTest, EachSplashIsABurstOfTheSplashParticles) {
    const auto& c = GetParam();
    cook::Particles::forceHardware(true);
    cookShop(c.shop, c.menu, {c.step});
    auto* g = dynamic_cast<cook::kit::GasRangeStep*>(now());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->splashPs, nullptr);
    auto keep = g->splashPs;  // the step goes with the dish
    auto& ps = *keep;
    EXPECT_FLOAT_EQ(ps.emitterX(), c.emitter.x);
    EXPECT_FLOAT_EQ(ps.emitterY(), c.emitter.y);
    EXPECT_EQ(ps.picture().name, "eatPs0000");
    auto xml = Assets::getXmlText("ParticleConfigSplash");
    ASSERT_TRUE(xml);
    auto want = engine::anim::ParticleConfig::parse(*xml);
    ASSERT_TRUE(want);
    EXPECT_EQ(ps.emitter().config().maxParticles, want->maxParticles);
    EXPECT_FLOAT_EQ(ps.emitter().config().lifespan, want->lifespan);
    EXPECT_EQ(g->getChildIndex(&ps) + 1, g->getChildIndex(g->fireBtn.get()));
    EXPECT_FALSE(ps.isEmitting());

    // The player drops the food in: one burst of 0.1 s, six advances of the frame clock, the
    // first in the drop's own frame (so it is still emitting at the end of five).
    play();
    int burst = 0;
    bool seen = false;
    until(
        [&] {
            if (ps.isEmitting()) {
                seen = true;
                ++burst;
            }
            return (seen && !ps.isEmitting()) || !running(c.step);
        },
        120);
    stopPlayer();
    EXPECT_EQ(seen, c.dropSplashes);
    if (c.dropSplashes) {
        EXPECT_EQ(burst, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Splashes, SplashTest,
    ::testing::Values(SplashCase{3, 0, "D_1", {240, 450}, false},
                      SplashCase{3, 0, "D_3", {240, 450}}, SplashCase{3, 4, "D_8", {240, 450}},
                      SplashCase{5, 0, "F_3", {240, 440}}, SplashCase{5, 0, "F_4", {240, 450}},
                      SplashCase{5, 1, "F_7", {240, 430}}, SplashCase{7, 0, "H_5", {240, 430}},
                      SplashCase{10, 0, "K_3", {240, 430}}));

// The pot-boiling steps go on 1 s after the water's report, once the water boils.
TEST_F(StepMotionTest, ThePotsNextActionBeginsASecondAfterTheWater) {
    const SplashCase cases[] = {{3, 0, "D_1", {}}, {3, 0, "D_3", {}}, {3, 4, "D_8", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        cookShop(c.shop, c.menu, {c.step});
        auto* g = dynamic_cast<cook::kit::GasRangeStep*>(now());
        ASSERT_NE(g, nullptr);
        play();
        ASSERT_TRUE(until([&] { return g->boil && g->boil->started(); }));
        ASSERT_EQ(nowAct(), "water");
        int n = 0;
        until([&] { return nowAct() != "water" || ++n > 200; });
        stopPlayer();
        EXPECT_EQ(n, 60);
        cook().disposeTemporarily();
        frames(1);
    }
}

// A stir's closing move asks for the stir sound like every other move (after the end has
// stopped the cooking sound, where it does).
struct StirCase {
    int shop, menu;
    const char* step;
    const char* act;
};
class StirSoundTest : public StepMotionTest, public ::testing::WithParamInterface<StirCase> {};

TEST_P(StirSoundTest, TheClosingMoveOfAStirPlaysItsSound) {
    const auto& c = GetParam();
    cookShop(c.shop, c.menu, {c.step});
    ASSERT_TRUE(playTo(c.step, c.act)) << playerResult;
    auto* stir = dynamic_cast<cook::kit::StirAction*>(kit().action(c.act));
    ASSERT_NE(stir, nullptr);
    ASSERT_FALSE(stir->sound.empty());
    play();
    size_t before = 0;
    bool ended = until([&] {
        if (stir->ticks() >= stir->total) return true;
        // As if the stir sound had just run out: a request now sounds it again.
        if (stir->ticks() == stir->total - 1) cook().stopSound();
        before = sound().log().size();
        return false;
    });
    stopPlayer();
    ASSERT_TRUE(ended);
    const auto& log = sound().log();
    std::vector<std::string> last(log.begin() + static_cast<long>(before), log.end());
    EXPECT_NE(std::find(last.begin(), last.end(), "sound " + stir->sound), last.end())
        << "the closing frame played nothing of its stir";
}

INSTANTIATE_TEST_SUITE_P(Stirs, StirSoundTest,
                         ::testing::Values(StirCase{11, 0, "L_1", "wheatMix"},
                                           StirCase{11, 0, "L_8", "sauce"},
                                           StirCase{11, 1, "L_11", "sugarMix"}));

// Food that lands in the frying pan sizzles; it makes no put-down sound.
TEST_F(StepMotionTest, FoodLandingInThePanOnlySizzles) {
    const StirCase cases[] = {
        {1, 1, "B_4", ""}, {3, 1, "D_5", ""}, {3, 5, "D_11", ""}, {7, 0, "H_6", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        cookShop(c.shop, c.menu, {c.step});
        const int putDown = sounds(manager::SOUND_MAT_PUTDOWN);
        const int sizzle = sounds(manager::SOUND_FRYPAN_OIL1);
        play();
        ASSERT_TRUE(until([&] { return sounds(manager::SOUND_FRYPAN_OIL1) > sizzle; }));
        stopPlayer();
        EXPECT_EQ(sounds(manager::SOUND_MAT_PUTDOWN), putDown);
        cook().disposeTemporarily();
        frames(1);
    }
}

// The oven's dish turns baked as "open" starts, before the door is swiped.
TEST_F(StepMotionTest, TheCakeTurnsBakedAsOpenStarts) {
    cookShop(9, 0, {"J_3"});
    ASSERT_TRUE(playTo("J_3", "timer")) << playerResult;
    auto& j3 = *dynamic_cast<cook::RecipeJ_3*>(now());
    const int raw = j3.tin.dough->currentFrame();
    ASSERT_TRUE(playTo("J_3", "open")) << playerResult;
    EXPECT_EQ(j3.tin.dough->currentFrame(), raw + 1);
    EXPECT_EQ(j3.door->currentFrame(), 3);  // not swiped yet
    cook().disposeTemporarily();
    frames(1);

    cookShop(9, 3, {"J_10"});
    ASSERT_TRUE(playTo("J_10", "timer")) << playerResult;
    auto& j10 = *dynamic_cast<cook::RecipeJ_10*>(now());
    for (auto& p : j10.potatoes) EXPECT_EQ(p->currentFrame(), 0);
    ASSERT_TRUE(playTo("J_10", "open")) << playerResult;
    for (auto& p : j10.potatoes) EXPECT_EQ(p->currentFrame(), 1);
    EXPECT_EQ(j10.door->currentFrame(), 3);
}

// B_2: the stir guide shows 0.3 s after "drawSauce" starts, with the tongs' first touches.
TEST_F(StepMotionTest, TheSauceGuideShowsWithTheTongs) {
    cookShop(1, 0, {"B_2"});
    ASSERT_TRUE(until([&] { return nowAct() == "drawSauce"; }, 2));
    int n = 0;
    while (!cook().rotGuide()->visible() && n < 60) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(n, 18);
}

// L_3: the sheet drops into the tin from 50 above over 0.2 s on the default ease.
TEST_F(StepMotionTest, TheCrustDropsOnTheDefaultEase) {
    cookShop(11, 0, {"L_3"});
    auto& l3 = *dynamic_cast<cook::RecipeL_3*>(now());
    const float rest = l3.dough->y();
    play();
    ASSERT_TRUE(until([&] { return l3.dough->visible(); }));
    stopPlayer();
    // The drop's first frame is the hit's own; 0.2 s is 12 frames.
    for (int f = 1; f <= 12; ++f) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(l3.dough->y(), rest - 50 * (1 - outQuad(f / 12.f)), 0.01);
        frames(1);
    }
    EXPECT_FLOAT_EQ(l3.dough->y(), rest);
}

// L_15: the strand's cut is tested against the long cut line, 10 x 240 centred on (130,530).
TEST_F(StepMotionTest, TheStrandsCutTakesTheLongLine) {
    struct Case {
        Point at;
        bool cuts;
    };
    const Case cases[] = {{{130, 420}, true},  {{130, 640}, true},  {{133, 530}, true},
                          {{130, 400}, false}, {{130, 660}, false}, {{140, 530}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        cookShop(11, 5, {"L_15"});
        ASSERT_TRUE(playTo("L_15", "cut")) << playerResult;
        auto& l15 = *dynamic_cast<cook::RecipeL_15*>(now());
        EXPECT_EQ(l15.cutLine->frame().name, "boardCutLine0000");
        wait(0.4);
        const int before = l15.cut->count();
        touch(TouchPhase::Began, {c.at.x, c.at.y - 8});
        touch(TouchPhase::Moved, c.at);
        touch(TouchPhase::Ended, c.at);
        EXPECT_EQ(l15.cut->count() > before, c.cuts);
        cook().disposeTemporarily();
        frames(1);
    }
}

// L_10: a finger kept down on the pie cuts the next stroke once its guide is up.
TEST_F(StepMotionTest, OneFingerKeptDownCutsStrokeAfterStroke) {
    cookShop(11, 0, {"L_10"});
    ASSERT_TRUE(playTo("L_10", "cut0")) << playerResult;
    auto& l10 = *dynamic_cast<cook::RecipeL_10*>(now());
    wait(0.4);
    auto moveFor = [&](int k) {
        const Point tries[] = {{0, 10}, {0, -10}, {10, 0}, {-10, 0}, {10, 10}, {-10, 10}};
        for (auto m : tries)
            if (l10.cuts[static_cast<size_t>(k)]->passes(m)) return m;
        return Point{};
    };
    Point at = centre(*l10.pie);
    touch(TouchPhase::Began, at);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        auto m = moveFor(k);
        at = {at.x + m.x, at.y + m.y};
        touch(TouchPhase::Moved, at);
        EXPECT_TRUE(l10.marks[static_cast<size_t>(k)]->visible());
        wait(0.9);
        ASSERT_EQ(nowAct(), "cut" + std::to_string(k + 1));
    }
    touch(TouchPhase::Ended, at);
}

// Each scene stacks its layers bottom to top as drawn: the bubbling over the pot's contents
// (F_3, F_4), the frying piece under the oil (F_7), the sauce pan's oil under the bubbling and
// out of the turning contents (D_12), the handle just over the front (K_3), the frying pan's
// steam over the fire button and every tool brought in (B_4), a painting surface in the slot
// of the picture it becomes (B_2); I_5's bowl is the shop's own,
// J_8's inner bowl the tools'.
TEST_F(StepMotionTest, LayersStackAsTheScenesDrawThem) {
    auto index = [](const engine::display::DisplayObject* o) {
        return o && o->parent() ? o->parent()->getChildIndex(o) : -1;
    };
    auto next = [&] {
        cook().disposeTemporarily();
        frames(1);
    };
    for (const char* f : {"F_3", "F_4"}) {
        SCOPED_TRACE(f);
        cookShop(5, 0, {f});
        auto& pot = *dynamic_cast<cook::kit::PotBoilStep*>(now());
        EXPECT_GT(index(pot.boil.get()), index(pot.contents.get()));
        EXPECT_LT(index(pot.boil.get()), index(pot.potF.get()));
        next();
    }
    cookShop(5, 1, {"F_7"});
    auto& fryer = *dynamic_cast<cook::kit::DeepFryStep*>(now());
    EXPECT_GT(index(fryer.piece.get()), index(fryer.fryer.get()));
    EXPECT_LT(index(fryer.piece.get()), index(fryer.oil.get()));
    next();

    cookShop(3, 0, {"D_12"});
    auto& sauce = *dynamic_cast<cook::RecipeD_12*>(now());
    EXPECT_EQ(sauce.oilLayer->parent(), &sauce);
    EXPECT_GT(index(sauce.oilLayer.get()), index(sauce.vessel.get()));
    EXPECT_LT(index(sauce.oilLayer.get()), index(sauce.boil.get()));
    EXPECT_LT(index(sauce.boil.get()), index(sauce.contents.get()));
    next();

    cookShop(10, 0, {"K_3"});
    auto& pan = *dynamic_cast<cook::RecipeK_3*>(now());
    EXPECT_EQ(index(pan.panH.get()), index(pan.potF.get()) + 1);
    EXPECT_LT(index(pan.panH.get()), index(pan.steam.get()));
    EXPECT_LT(index(pan.panH.get()), index(pan.fireBtn.get()));
    next();

    cookShop(1, 1, {"B_4"});
    auto& roast = *dynamic_cast<cook::kit::PanRoastStep*>(now());
    ASSERT_NE(roast.steam, nullptr);
    EXPECT_EQ(index(roast.steam.get()), roast.numChildren() - 1);
    EXPECT_LT(index(roast.fireBtn.get()), index(roast.steam.get()));
    EXPECT_LT(index(roast.turner.get()), index(roast.steam.get()));
    ASSERT_TRUE(until([&] { return nowAct() == "oil"; }, 3));
    auto* bottle = roast.getChildAt(index(roast.steam.get()) - 1);
    EXPECT_TRUE(bottle->visible());  // the oil bottle, just under the steam
    EXPECT_EQ(index(roast.steam.get()), roast.numChildren() - 1);
    next();

    // The sauce painted on the sheet lies where the sauce picture lies, under the cheese.
    cookShop(1, 0, {"B_2"});
    ASSERT_TRUE(until([&] { return nowAct() == "drawSauce"; }, 2));
    auto& sheet = *dynamic_cast<cook::RecipeB_2*>(now());
    auto* paint = dynamic_cast<cook::kit::PaintAction*>(sheet.action("drawSauce"));
    ASSERT_TRUE(paint && paint->surface());
    EXPECT_EQ(index(paint->surface()), index(sheet.sauce.get()) + 1);
    EXPECT_LT(index(paint->surface()), index(sheet.cheese.get()));
    next();

    cookShop(8, 0, {"I_5"});
    auto& bowl = *dynamic_cast<cook::RecipeI_5*>(now());
    for (auto* p : {bowl.bowlB.get(), bowl.bowlF.get()})
        EXPECT_EQ(p->frame().texture, Assets::getAtlasCook(8)->getFrame(p->frame().name).texture);
    next();

    cookShop(9, 1, {"J_8"});
    auto& boiler = *dynamic_cast<cook::RecipeJ_8*>(now());
    for (auto* p : {boiler.innerBack.get(), boiler.bowlFront.get()})
        EXPECT_EQ(p->frame().texture, Assets::getAtlasToolR()->getFrame(p->frame().name).texture);
}

}  // namespace
}  // namespace game::testing
