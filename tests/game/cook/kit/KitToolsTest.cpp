#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/display/TouchEvent.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/GraterTool.h"
#include "game/cook/kit/GuidedProp.h"
#include "game/cook/kit/GuidedTool.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/GochujangObj.h"
#include "game/cook/material/GraterObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/cook/material/SieveObj.h"
#include "game/cook/material/TiltPourer.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/kit/KitFixture.h"

namespace game::testing::kit {

using State = cook::CookObj::State;
using game::custom::ColorConst;

// Every kitchen tool through its maker and the action that takes it, on the bowl test step,
// driven by scripted touches: the reports the action hears, the guide the screen shows, the
// end of the action.
class KitToolsTest : public KitFixture {
  protected:
    TestBowl& bowl() { return step<TestBowl>("A_1"); }
    bool cleared() {
        return cook().state() == State::Clearing || cook().state() == State::Rewarding;
    }
    // Runs the bowl with one action whose tool comes from `maker`; the reports reaching the
    // action are written down as "(code, value)".
    ToolAction& arm(const std::string& action, KitTool::Maker maker) {
        TestBowl::list() = {action};
        run("A_1");
        auto* a = dynamic_cast<ToolAction*>(bowl().action(action));
        EXPECT_NE(a, nullptr);
        a->maker = [this, maker](cook::CookObj& c, cook::Act r) {
            cook::Act spy(
                [this, r](int code, double value) {
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "(%d, %.3f)", code, value);
                    heard.push_back(buf);
                    r(code, value);
                },
                r.owner);
            return maker(c, spy);
        };
        a->onDone = [this] { ++dones; };
        wait(0.5);  // the first action
        return *a;
    }
    static engine::Point centre(const engine::display::DisplayObject& o) {
        auto r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // (0, k / total) for k = 1..total, then (1).
    static std::vector<std::string> shares(int total) {
        std::vector<std::string> out;
        char buf[32];
        for (int k = 1; k <= total; ++k) {
            std::snprintf(buf, sizeof buf, "(0, %.3f)", static_cast<double>(k) / total);
            out.push_back(buf);
        }
        out.push_back("(1, 0.000)");
        return out;
    }
    std::vector<std::string> heard;
    int dones = 0;
};

// The tilting pourers: the straight arrow up the body once it has slid in, gone while it is
// held; tipped and held, every unit reaches the layer and the action ends after the last.
struct PourCase {
    const char* id;
    std::function<KitTool::Maker()> maker;
    int total;
    double hold;
};
// Named, not dumped: a case holds addresses.
inline void PrintTo(const PourCase& c, std::ostream* os) {
    *os << c.id;
}
const PourCase POURERS[] = {
    {"WaterJug", [] { return KitParts::liquid(cook::LiquidObj::WATER); }, 100, 2.0},
    {"WineBottle", [] { return KitParts::liquid(cook::LiquidObj::WINE_W); }, 100, 2.0},
    {"RiceBowl",
     [] { return KitParts::liquid(cook::LiquidObj::BOWL_RICE, "bowlM", {.splash = false}); }, 100,
     2.0},
    {"EggBowlScaled",
     [] {
         return KitParts::liquid(cook::LiquidObj::BOWL_SAUCE, "bowlS",
                                 {.splash = false, .tint = ColorConst::IVORY, .scale = 1.2f});
     },
     100, 2.5},
    {"SyrupWithItsHalfSecond", [] { return KitParts::liquid(cook::LiquidObj::STARCHSYRUP); }, 100,
     2.5},
    {"FlourBag", [] { return KitParts::powder("wheat"); }, 100, 2.8},
    {"PopcornBag", [] { return KitParts::powder("wheat", cook::PowderObj::POPCORN); }, 100, 2.4},
    {"WalnutBowl",
     [] {
         return KitParts::liquidBowl({.color = ColorConst::BROWN,
                                      .container = cook::LiquidBowlObj::C_BOWL,
                                      .containerName = "walnutBowl",
                                      .matName = "walnutLiquid"});
     },
     100, 2.0},
    {"Kettle", [] { return KitParts::kettle(0, ColorConst::PINK); }, 50, 1.5},
};

class KitPourerTest : public KitToolsTest, public ::testing::WithParamInterface<PourCase> {};

TEST_P(KitPourerTest, PoursThroughPourAction) {
    const PourCase& c = GetParam();
    auto& action = arm("oil", c.maker());
    auto* guided = dynamic_cast<GuidedTool*>(action.tool());
    ASSERT_NE(guided, nullptr);
    EXPECT_FALSE(cook().dirGuide()->visible());
    wait(0.35);
    ASSERT_TRUE(cook().dirGuide()->visible());
    EXPECT_FALSE(cook().shakeGuide()->visible());
    EXPECT_FLOAT_EQ(guided->tool()->guide()->alpha(), 0);  // one arrow, not two
    engine::Point p = centre(*guided->tool()->body());
    EXPECT_NEAR(cook().dirGuide()->x(), p.x, 1);
    harness().down(p.x, p.y);
    frames(1);
    EXPECT_FALSE(cook().dirGuide()->visible());
    harness().move(p.x, p.y - 100);
    wait(c.hold);
    EXPECT_EQ(bar().count(), c.total);
    harness().up(p.x, p.y - 100);
    // Full before the finger lifted: the fading tool gets no arrow back.
    for (int f = 0; f < 90; ++f) {
        frames(1);
        ASSERT_FALSE(cook().dirGuide()->visible()) << "frame " << f << " after the lift";
    }
    EXPECT_EQ(heard, shares(c.total));
    EXPECT_FLOAT_EQ(bowl().oilL->alpha(), 1.f);
    EXPECT_EQ(dones, 1);
    EXPECT_FALSE(cook().dirGuide()->visible());
    EXPECT_TRUE(cleared());
}

INSTANTIATE_TEST_SUITE_P(Pourers, KitPourerTest, ::testing::ValuesIn(POURERS),
                         [](const auto& i) { return std::string(i.param.id); });

// Where the bowl's step holds a pourer, 28 px under the progress bar, its arrow points up the
// body from where a stroke along it begins on the body, and stands clear of the bar wherever
// the body reaches far enough down for that (a shallow bowl does not). Stroked along it, from
// its tail up, the tool pours.
TEST_P(KitPourerTest, ItsArrowStandsClearOfTheBarAndAStrokeAlongItPours) {
    const PourCase& c = GetParam();
    auto& action = arm("oil", c.maker());
    auto* guided = dynamic_cast<GuidedTool*>(action.tool());
    ASSERT_NE(guided, nullptr);
    wait(0.35);
    auto* arrow = cook().dirGuide();
    ASSERT_TRUE(arrow->visible());
    EXPECT_NEAR(std::cos(arrow->rotation()), -1, 1e-4);  // pointing up
    const auto a = arrow->getBounds(nullptr);
    const float barBottom = bar().getBounds(nullptr).bottom();
    auto* body = guided->tool()->body();
    const auto b = body->getBounds(nullptr);
    EXPECT_TRUE(a.intersects(b)) << "the arrow stands off the body";
    // The stroke a player reads from it: 120 px up through the arrow's middle.
    const engine::Point from{arrow->x(), arrow->y() + 60};
    ASSERT_TRUE(body->hitTestGeometric(from)) << "a stroke along the arrow begins off the body";
    if (body->hitTestGeometric({from.x, barBottom + a.height / 2 + 64})) {
        EXPECT_GE(a.y, barBottom) << "the arrow stands on the bar, its body reaching y "
                                  << b.bottom();
    }
    auto* pourer = dynamic_cast<cook::TiltPourer*>(guided->tool());
    ASSERT_NE(pourer, nullptr);
    // Stroke after stroke: the arrow that comes back after each, as the body turns back from
    // its tilt, still leads a stroke onto the body.
    for (int stroke = 0; stroke < 3; ++stroke) {
        SCOPED_TRACE(stroke);
        ASSERT_TRUE(arrow->visible());
        const engine::Point at{arrow->x(), arrow->y() + 60};
        harness().down(at.x, at.y);
        for (int i = 1; i <= 10; ++i) harness().move(at.x, at.y - 12 * i);
        EXPECT_TRUE(pourer->pourFlag());
        harness().up(at.x, at.y - 120);
        wait(0.2);
    }
    EXPECT_GT(pourer->compCnt(), 0);
}

// A bag's bar trails its pour by 0.9 s. Let go once it has poured all it holds, before the
// bar has caught up, it gets no arrow back: the arrow would stand over a bag that is about to
// fade, and a second stroke would pour nothing.
TEST_F(KitToolsTest, APourerLetGoWithNothingLeftToPourGetsNoArrowBack) {
    auto& action = arm("oil", KitParts::powder("wheat"));
    auto* guided = dynamic_cast<GuidedTool*>(action.tool());
    ASSERT_NE(guided, nullptr);
    auto* bag = dynamic_cast<cook::TiltPourer*>(guided->tool());
    ASSERT_NE(bag, nullptr);
    wait(0.35);
    engine::Point p = centre(*bag->body());
    harness().down(p.x, p.y);
    harness().move(p.x, p.y - 100);
    for (int i = 0; i < 300 && bag->compCnt() < bag->total(); ++i) frames(1);
    ASSERT_EQ(bag->compCnt(), bag->total());
    ASSERT_LT(bar().count(), bar().total());  // the bar still behind
    harness().up(p.x, p.y - 100);
    for (int f = 0; f < 90; ++f) {
        frames(1);
        ASSERT_FALSE(cook().dirGuide()->visible()) << "frame " << f << " after the lift";
    }
    EXPECT_EQ(heard, shares(100));
    EXPECT_EQ(dones, 1);
}

// The chocolate pot pours by itself once tipped: one report when its animation ends, as the
// whole share and the end; its arrow does not come back while it pours.
TEST_F(KitToolsTest, TheChocolatePotReportsOnceAsTheWholeShareAndTheEnd) {
    auto& action = arm("oil", KitParts::choco(1));
    wait(0.35);
    auto* guided = dynamic_cast<GuidedTool*>(action.tool());
    ASSERT_NE(guided, nullptr);
    ASSERT_TRUE(cook().dirGuide()->visible());
    engine::Point p = centre(*guided->tool()->body());
    drag(p.x, p.y, p.x, p.y - 60, 0.2);
    frames(2);
    EXPECT_FALSE(cook().dirGuide()->visible());
    for (int i = 0; i < 600 && heard.empty(); ++i) frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"(0, 1.000)", "(1, 0.000)"}));
    EXPECT_FLOAT_EQ(bowl().oilL->alpha(), 1.f);
    wait(1.0);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(cleared());
}

// The props through PropToolAction: each shows the controller's guide the player reads, its
// own codes arrive on the kit's contract, and the action ends 0.5 s after (1).
TEST_F(KitToolsTest, TheButterSlicesOnAStrokeDownItsArrow) {
    auto& action = arm("butter", KitParts::butter());
    auto* prop = dynamic_cast<GuidedProp*>(action.tool());
    ASSERT_NE(prop, nullptr);
    auto* butter = dynamic_cast<cook::ButterAni*>(prop->tool());
    ASSERT_NE(butter, nullptr);
    for (int i = 0; i < 300 && !cook().dirGuide()->visible(); ++i) frames(1);
    ASSERT_TRUE(cook().dirGuide()->visible());  // once the entrance has ended
    EXPECT_TRUE(butter->guideShown());
    EXPECT_FLOAT_EQ(butter->guide()->alpha(), 0);
    EXPECT_FLOAT_EQ(cook().dirGuide()->rotation(), 0);  // pointing down
    engine::Point p = centre(*butter->armature()->display());
    drag(p.x, p.y, p.x, p.y + 60, 0.1);
    frames(1);
    EXPECT_FALSE(cook().dirGuide()->visible());
    for (int i = 0; i < 600 && dones == 0; ++i) frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"(0, 0.000)", "(1, 0.000)"}));
    EXPECT_TRUE(bowl().butterL->visible());
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitToolsTest, TheLemonTakesOneTapOnItsHand) {
    arm("butter", KitParts::lemon());
    for (int i = 0; i < 300 && !cook().touchGuide()->visible(); ++i) frames(1);
    auto* hand = cook().touchGuide();
    ASSERT_TRUE(hand->visible());
    // Over the lemon where the step placed it, on the stage.
    EXPECT_FLOAT_EQ(hand->x(), 358 + 20);
    EXPECT_FLOAT_EQ(hand->y(), 467 - 80);
    harness().tap(hand->x(), hand->y());
    frames(1);
    EXPECT_FALSE(hand->visible());
    for (int i = 0; i < 600 && dones == 0; ++i) frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"(0, 1.000)", "(1, 0.000)"}));
    EXPECT_EQ(bar().count(), 3);
    wait(1.0);
    EXPECT_TRUE(cleared());
}

TEST_F(KitToolsTest, TheSieveShakesOnOneSidewaysSwipeAndEndsThreeSecondsLater) {
    auto& action = arm("butter", KitParts::sieve(1));
    auto* prop = dynamic_cast<GuidedProp*>(action.tool());
    ASSERT_NE(prop, nullptr);
    auto* sieve = dynamic_cast<cook::SieveObj*>(prop->tool());
    ASSERT_NE(sieve, nullptr);
    EXPECT_FALSE(cook().shakeGuide()->visible());
    wait(0.35);
    auto* arrow = cook().shakeGuide();
    ASSERT_TRUE(arrow->visible());
    EXPECT_FLOAT_EQ(sieve->guide()->alpha(), 0);
    EXPECT_FLOAT_EQ(arrow->rotation(), 0);  // side to side
    // It sways with the sieve's own arrow: never still, always on the sieve.
    float x0 = arrow->x();
    engine::Point c = centre(*sieve->sieveGroup()->getChildAt(0));
    wait(0.2);
    EXPECT_NE(arrow->x(), x0);
    EXPECT_LE(std::fabs(arrow->x() - c.x), 25.5f);
    EXPECT_NEAR(arrow->y(), c.y, 1);
    const float ax = arrow->x(), ay = arrow->y();
    harness().down(ax, ay);
    harness().move(ax + 3, ay + 20);  // 3 sideways, 20 down: nothing
    frames(1);
    EXPECT_TRUE(heard.empty());
    harness().move(ax + 7, ay + 20);
    harness().up(ax + 7, ay + 20);
    EXPECT_EQ(heard, std::vector<std::string>{"(0, 0.000)"});
    EXPECT_TRUE(bowl().butterL->visible());
    EXPECT_FALSE(arrow->visible());
    wait(2.9);
    EXPECT_EQ(heard.size(), 1u);
    wait(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"(0, 0.000)", "(1, 0.000)"}));
    wait(1.0);
    EXPECT_TRUE(cleared());
    EXPECT_EQ(dones, 1);
}

// The shaken tools where the bowl's step rests them, 98 px under the progress bar: the double
// arrow stands on the body and clear of the bar (a tube's body reaches high enough that its
// middle alone would stand the arrow on the bar), and a shake from its middle counts.
struct ShakeCase {
    const char* id;
    std::function<KitTool::Maker()> maker;
};
inline void PrintTo(const ShakeCase& c, std::ostream* os) {
    *os << c.id;
}
const ShakeCase SHAKERS[] = {
    {"Ketchup",
     [] { return KitParts::sauce(cook::SauceObj::TYPE_TUBE, "ketchup", ColorConst::RED); }},
    {"Teriyaki",
     [] { return KitParts::sauce(cook::SauceObj::TYPE_TUBE, "teriyaki", ColorConst::BROWN); }},
    {"Syrup",
     [] { return KitParts::sauce(cook::SauceObj::TYPE_TUBE, "syrupR", ColorConst::PINK); }},
    {"Mayonnaise",
     [] { return KitParts::sauce(cook::SauceObj::TYPE_TUBE, "mayo", ColorConst::WHITE); }},
    {"Salt", [] { return KitParts::shaker(cook::PowderSObj::SALT); }},
};

class KitShakerTest : public KitToolsTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(KitShakerTest, ItsArrowStandsOnTheBodyUnderTheBar) {
    auto& action = arm("salt", GetParam().maker());
    auto* guided = dynamic_cast<GuidedTool*>(action.tool());
    ASSERT_NE(guided, nullptr);
    wait(0.35);
    auto* arrow = cook().shakeGuide();
    ASSERT_TRUE(arrow->visible());
    const auto a = arrow->getBounds(nullptr);
    EXPECT_GE(a.y, bar().getBounds(nullptr).bottom()) << "the arrow reaches onto the bar";
    auto* body = guided->tool()->body();
    const engine::Point at{arrow->x(), arrow->y()};
    ASSERT_TRUE(body->hitTestGeometric(at)) << "the arrow stands off the body";
    harness().down(at.x, at.y);
    for (int i = 1; i <= 6; ++i) {
        harness().move(at.x, at.y + 20.f * (i % 2));
        frames(1);
    }
    harness().up(at.x, at.y);
    EXPECT_FALSE(heard.empty()) << "a shake from the arrow's middle counts nothing";
}

INSTANTIATE_TEST_SUITE_P(Shakers, KitShakerTest, ::testing::ValuesIn(SHAKERS),
                         [](const auto& i) { return std::string(i.param.id); });

// Where each hand-held tool's arrow stands on the bowl's step, as it always stood whatever
// room its picture keeps round the paint: a bottle, jug, bag or shaker has it over the middle
// of its frame, the pivot it tips about; a tube or pot drawn off that middle over its paint.
struct ArrowPlace {
    const char* id;
    std::function<KitTool::Maker()> maker;
    bool pour;
    int x, y;
};
inline void PrintTo(const ArrowPlace& c, std::ostream* os) {
    *os << c.id;
}
using cook::LiquidObj;
using cook::PowderSObj;
using cook::SauceObj;
const ArrowPlace ARROW_PLACES[] = {
    {"Oil", [] { return KitParts::oil(); }, true, 356, 312},
    {"Water", [] { return KitParts::liquid(LiquidObj::WATER); }, true, 380, 359},
    {"Milk", [] { return KitParts::liquid(LiquidObj::MILK); }, true, 376, 359},
    {"Oyster", [] { return KitParts::liquid(LiquidObj::OYSTER); }, true, 365, 298},
    {"Cream", [] { return KitParts::liquid(LiquidObj::CREAM); }, true, 367, 317},
    {"Yogurt", [] { return KitParts::liquid(LiquidObj::YOGOURMET); }, true, 366, 323},
    {"Wine", [] { return KitParts::liquid(LiquidObj::WINE_W); }, true, 365, 319},
    {"RawRice", [] { return KitParts::liquid(LiquidObj::RAWRICE); }, true, 364, 319},
    {"Chili", [] { return KitParts::liquid(LiquidObj::CHILI); }, true, 360, 304},
    {"Syrup", [] { return KitParts::liquid(LiquidObj::STARCHSYRUP); }, true, 360, 307},
    {"RiceBowl", [] { return KitParts::liquid(LiquidObj::BOWL_RICE, "bowlM"); }, true, 360, 301},
    {"DoughBowl", [] { return KitParts::liquid(LiquidObj::BOWL_DOUGH); }, true, 360, 316},
    {"Flour", [] { return KitParts::powder("wheat"); }, true, 360, 359},
    {"Chicken", [] { return KitParts::powder("chickenPowder"); }, true, 360, 359},
    {"Curry", [] { return KitParts::powder("curryPowder"); }, true, 360, 359},
    {"Kettle", [] { return KitParts::kettle(); }, true, 360, 341},
    {"ChocolatePot", [] { return KitParts::choco(1); }, true, 308, 359},
    {"Salt", [] { return KitParts::shaker(PowderSObj::SALT); }, false, 350, 383},
    {"Sesame", [] { return KitParts::shaker(PowderSObj::SESAME); }, false, 350, 383},
    {"Ketchup", [] { return KitParts::sauce(SauceObj::TYPE_TUBE, "ketchup", ColorConst::RED); },
     false, 350, 379},
    {"Mayonnaise", [] { return KitParts::sauce(SauceObj::TYPE_TUBE, "mayo", ColorConst::WHITE); },
     false, 350, 379},
    {"SesameOil",
     [] { return KitParts::sauce(SauceObj::TYPE_BOTTLE, "sesameOil", ColorConst::BROWN); }, false,
     350, 379},
    {"Vinegar",
     [] { return KitParts::sauce(SauceObj::TYPE_VINEGAR, "vinegar", ColorConst::WHITE); }, false,
     350, 379},
};

class KitArrowPlaceTest : public KitToolsTest, public ::testing::WithParamInterface<ArrowPlace> {};

TEST_P(KitArrowPlaceTest, StandsWhereItAlwaysStood) {
    const ArrowPlace& c = GetParam();
    auto& action = arm(c.pour ? "oil" : "salt", c.maker());
    ASSERT_NE(dynamic_cast<GuidedTool*>(action.tool()), nullptr);
    wait(0.35);
    auto* arrow = c.pour ? cook().dirGuide() : cook().shakeGuide();
    ASSERT_TRUE(arrow->visible());
    EXPECT_EQ(arrow->x(), c.x);
    EXPECT_EQ(arrow->y(), c.y);
}

INSTANTIATE_TEST_SUITE_P(Tools, KitArrowPlaceTest, ::testing::ValuesIn(ARROW_PLACES),
                         [](const auto& i) { return std::string(i.param.id); });

TEST_F(KitToolsTest, TheJarsSpoonDroppedInTheBoxReportsOnce) {
    auto& action = arm("butter", KitParts::gochujang());
    auto* prop = dynamic_cast<GuidedProp*>(action.tool());
    ASSERT_NE(prop, nullptr);
    auto* jar = dynamic_cast<cook::GochujangObj*>(prop->tool());
    ASSERT_NE(jar, nullptr);
    wait(1.55);
    auto* hand = cook().dragGuide();
    ASSERT_TRUE(hand->visible());
    EXPECT_FLOAT_EQ(hand->x(), 358 + 55);  // on the spoon, on the stage
    EXPECT_FLOAT_EQ(hand->y(), 467 + 15);
    engine::Point s = centre(*jar->spoon());
    drag(s.x, s.y, s.x + 40, s.y, 0.2);  // a miss: back on the jar, the hand again
    frames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(hand->visible());
    drag(s.x, s.y, s.x - 110, s.y + 110, 0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"(0, 1.000)", "(1, 0.000)"}));
    EXPECT_FALSE(hand->visible());
    wait(1.0);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(cleared());
}

// The grater: dragged by the hand onto the food (a miss puts it back), glided to its place,
// then rubbed 200 times under the upright double arrow; the rubs are the shares.
TEST_F(KitToolsTest, TheGraterIsDraggedOntoTheFoodThenRubbed) {
    auto& a = arm("butter", [this](cook::CookObj& c, cook::Act r) {
        GraterTool::Drag d;
        d.target = bowl().bowlB;
        d.rubAt = {240, 420};
        return KitParts::grater(cook::GraterObj::CHEESE, d)(c, std::move(r));
    });
    auto* prop = dynamic_cast<PropToolAction*>(&a);
    ASSERT_NE(prop, nullptr);
    int firsts = 0;
    double topping = -1;
    prop->onFirst = [&] { ++firsts; };
    prop->onValue = [&](double v) { topping = v; };
    auto* tool = dynamic_cast<GraterTool*>(a.tool());
    ASSERT_NE(tool, nullptr);
    auto* hand = cook().dragGuide();
    EXPECT_FALSE(hand->visible());
    wait(0.35);
    ASSERT_TRUE(hand->visible());
    EXPECT_FLOAT_EQ(tool->x(), 358);
    EXPECT_FLOAT_EQ(tool->y(), 467);
    // On the grater, pointing at the bowl.
    engine::Point g = centre(*tool->grater());
    EXPECT_NEAR(hand->x(), g.x, 1);
    EXPECT_NEAR(hand->y(), g.y, 1);
    engine::Point b = centre(*bowl().bowlB);
    EXPECT_NEAR(hand->rotation(), std::atan2(b.y - g.y, b.x - g.x), 0.02);
    drag(g.x, g.y, g.x + 60, g.y - 200, 0.2);  // off the bowl
    frames(1);
    EXPECT_FLOAT_EQ(tool->x(), 358);
    EXPECT_FLOAT_EQ(tool->y(), 467);
    EXPECT_TRUE(hand->visible());
    EXPECT_FALSE(tool->placed());
    drag(g.x, g.y, b.x, b.y, 0.3);
    EXPECT_TRUE(tool->placed());
    EXPECT_FALSE(hand->visible());
    wait(0.25);
    EXPECT_FLOAT_EQ(tool->x(), 240);
    EXPECT_FLOAT_EQ(tool->y(), 420);
    auto* arrow = cook().shakeGuide();
    ASSERT_TRUE(arrow->visible());
    EXPECT_NEAR(arrow->rotation(), 3.14159265f / 2, 1e-3);  // up and down
    EXPECT_FLOAT_EQ(tool->grater()->guide()->alpha(), 0);
    engine::Point blk = centre(*tool->grater()->block());
    EXPECT_NEAR(arrow->x(), blk.x, 1);
    EXPECT_NEAR(arrow->y(), blk.y, 1);
    harness().down(blk.x, blk.y);
    frames(1);
    EXPECT_FALSE(arrow->visible());
    EXPECT_TRUE(heard.empty());
    float y = blk.y;
    for (int i = 0; i < 100; ++i) {
        harness().move(blk.x + 30, y += 20);  // a diagonal move counts by its vertical part
        harness().move(blk.x, y -= 20);
    }
    harness().move(blk.x + 40, y);  // sideways only: no rub
    harness().up(blk.x, y);
    std::vector<std::string> want;
    char buf[32];
    for (int n = 0; n < 200; ++n) {
        std::snprintf(buf, sizeof buf, "(0, %.3f)", n / 200.0);
        want.push_back(buf);
    }
    want.push_back("(1, 0.000)");
    EXPECT_EQ(heard, want);
    EXPECT_EQ(firsts, 1);
    EXPECT_DOUBLE_EQ(topping, 0.995);  // the last rub's share is the topping's alpha
    EXPECT_EQ(bar().count(), 200);
    wait(1.2);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(cleared());
}

// Stopped in the middle of its work (the step's tear-down of its actions), no tool reports
// again and no guide of the screen stays up.
struct TearCase {
    const char* id;
    const char* action;
    std::function<KitTool::Maker()> maker;
    double after;
};
// Named, not dumped: a case holds addresses.
inline void PrintTo(const TearCase& c, std::ostream* os) {
    *os << c.id;
}
const TearCase TEARS[] = {
    {"WaterJug", "oil", [] { return KitParts::liquid(cook::LiquidObj::WATER); }, 0.4},
    {"Kettle", "oil", [] { return KitParts::kettle(); }, 0.4},
    {"ChocolatePot", "oil", [] { return KitParts::choco(); }, 0.4},
    {"Sieve", "butter", [] { return KitParts::sieve(); }, 0.4},
    {"Butter", "butter", [] { return KitParts::butter(); }, 2.0},
    {"Lemon", "butter", [] { return KitParts::lemon(); }, 1.0},
    {"Jar", "butter", [] { return KitParts::gochujang(); }, 1.6},
};

class KitToolTearDownTest : public KitToolsTest, public ::testing::WithParamInterface<TearCase> {};

TEST_P(KitToolTearDownTest, LeavesNoReportAndNoGuide) {
    const TearCase& c = GetParam();
    auto& action = arm(c.action, c.maker());
    wait(c.after);
    // Some guide is up now: the tool is at work.
    auto shown = [this] {
        return cook().dirGuide()->visible() || cook().shakeGuide()->visible() ||
               cook().touchGuide()->visible() || cook().dragGuide()->visible();
    };
    EXPECT_TRUE(shown());
    action.stop();
    EXPECT_FALSE(shown());
    wait(4.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(shown());
    EXPECT_EQ(dones, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, KitToolTearDownTest, ::testing::ValuesIn(TEARS),
                         [](const auto& i) { return std::string(i.param.id); });

}  // namespace game::testing::kit
