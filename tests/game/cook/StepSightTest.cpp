// What the player adds to a vessel is seen where it lands, and what a shut door hides stays
// behind it: once an action has put a layer in,
// most of that layer's paint lies inside the vessel's back and clear of its front. The steps
// are cooked by the guide-following player on the null renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_D/RecipeD_12.h"
#include "game/cook/kit/OvenTimerStep.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/kit/VesselLayers.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

namespace {
struct Landing {
    int shop, menu;
    std::vector<std::string> steps;  // the dish; the first is the one looked at
    const char* act;                 // looked at once this action is over
    const char* layer;               // the layer it puts in
    const char* back;                // the vessel's back and front pictures
    const char* front;
    float share = 0.5f;  // of the layer's paint, at least, in sight
    // A surface the layer lies on, drawn under it (the oil a piece fries in), or none.
    const char* over = nullptr;
};

const Landing LANDINGS[] = {
    // the snack shop's spicy sauce: four additions before the paddle
    {5, 0, {"F_2"}, "gochujang", "bowlGochujang0000", "bowlB0000", "bowlF0000"},
    {5, 0, {"F_2"}, "soy", "bowlSoy0000", "bowlB0000", "bowlF0000"},
    {5, 0, {"F_2"}, "addMat", "bowlPepper0000", "bowlB0000", "bowlF0000"},
    {5, 0, {"F_2"}, "sugar", "bowlSugar0000", "bowlB0000", "bowlF0000"},
    // the cutlet shop's salads: the mayonnaise over the salad
    {7, 2, {"H_8"}, "mayo", "bowlMayo0000", "bowlB0001", "bowlF0001"},
    {7, 0, {"H_12"}, "mayo", "bowlMayo0000", "bowlB0001", "bowlF0001"},
    // the sweet and sour pork's batter bowl: meat, eggs, salt, pepper, starch
    {10, 2, {"K_12", "K_13"}, "addMat", "bowlMeat0000", "bowlB0001", "bowlF0001"},
    {10, 2, {"K_12", "K_13"}, "egg", "bowlEgg00000", "bowlB0001", "bowlF0001"},
    {10, 2, {"K_12", "K_13"}, "salt", "bowlEgg10000", "bowlB0001", "bowlF0001"},
    {10, 2, {"K_12", "K_13"}, "salt", "bowlSalt0000", "bowlB0001", "bowlF0001"},
    {10, 2, {"K_12", "K_13"}, "pepper", "bowlPepper0000", "bowlB0001", "bowlF0001"},
    {10, 2, {"K_12", "K_13"}, "starch", "bowlStarch0000", "bowlB0001", "bowlF0001"},
    // the cupcake batter's six additions, each seen above the bowl's front as it lands
    {2, 0, {"C_1"}, "powder", "bowlPowder0000", "bowlB0000", "bowlF0000", 0.75f},
    {2, 0, {"C_1"}, "milk", "bowlMilk0000", "bowlB0000", "bowlF0000", 0.75f},
    {2, 0, {"C_1"}, "sugar", "bowlSugar0000", "bowlB0000", "bowlF0000", 0.75f},
    {2, 0, {"C_1"}, "baking", "bowlBaking0000", "bowlB0000", "bowlF0000", 0.75f},
    {2, 0, {"C_1"}, "butter", "bowlButter0000", "bowlB0000", "bowlF0000", 0.75f},
    {2, 0, {"C_1"}, "egg", "bowlEgg0000", "bowlB0000", "bowlF0000", 0.75f},
    // the cupcake batter poured into its paper case fills the case's opening
    {2, 0, {"C_2"}, "dough", "bread0000", "paperCoverB0000", "paperCoverF0000", 0.8f},
    // the wide pot of rice cakes: the cakes, then the sauce poured over them
    {5, 0, {"F_3"}, "addMat", "widePotMMat00000", "widePotB0000", "widePotF0000"},
    {5, 0, {"F_3"}, "sauce", "widePotSauce0000", "widePotB0000", "widePotF0000"},
    // the green salad: the lettuce first
    {7, 0, {"H_12"}, "addMat", "bowlLettuce0000", "bowlB0001", "bowlF0001"},
    // the chocolate melting in the bowl over the water pan
    {9, 1, {"J_8"}, "choco", "panChoco0000", "panBowlB0000", "panBowlF0000"},
    // the tuna salad: the mayonnaise over the tuna, then the two mixed
    {0, 3, {"A_8"}, "mayo", "bowlMayo0000", "bowlB0000", "bowlF0000"},
    {0, 3, {"A_8"}, "mix", "bowlTunaMix0000", "bowlB0000", "bowlF0000"},
    // the pieces dropped into a fryer lie on the oil, clear of the fryer's front
    // (under the oil's surface: FryerOilTest)
    {5, 1, {"F_7"}, "addFMat", "panFMat00000", "panB0000", "panF0000"},
    {7, 0, {"H_5"}, "addMat", "panFMat00000", "panB0000", "panF0000"},
    {7, 1, {"H_5"}, "addMat", "panFMat10000", "panB0000", "panF0000"},
};
}  // namespace

// Any shop's dish of the given steps, started and drawn.
class SightFixture : public BurgerFixture {
  protected:
    void cookDish(int shop, int menu, std::vector<std::string> steps) {
        list = std::move(steps);
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = shop;
        shops.nowMenuId = menu;
        screen().initialize();
        wait(0.5);
    }
};

class StepSightTest : public SightFixture, public ::testing::WithParamInterface<Landing> {
  protected:
    // Plays until `act` of `step` is over: the next action is armed, or the step, its last
    // action done, is being cleared (its pictures still shown); then lets the layer's ease and
    // a shaker's late reports end.
    bool through(const std::string& step, const std::string& act) {
        if (!until([&] { return running(step) && nowAct() == act; })) return false;
        if (!until([&] { return !running(step) || nowAct() != act; })) return false;
        if (running(step)) wait(1.0);
        return now() && now()->stepName() == step;
    }
};

TEST_P(StepSightTest, WhatAnActionAddsLiesInSightInItsVessel) {
    const Landing& c = GetParam();
    cookDish(c.shop, c.menu, c.steps);
    play();
    ASSERT_TRUE(through(c.steps.front(), c.act))
        << playerResult << " now " << (now() ? now()->stepName() : "-") << ":" << nowAct();
    auto* step = now();
    ASSERT_NE(step, nullptr);
    auto* layer = sight::find(*step, c.layer);
    auto* back = sight::find(*step, c.back);
    auto* front = sight::find(*step, c.front);
    ASSERT_TRUE(layer && back && front) << "pictures of the scene";
    EXPECT_GE(layer->alpha(), 0.5f);
    EXPECT_GE(sight::shareInSight(*layer, *back, *front), c.share)
        << "painted at y " << sight::painted(*layer).top() << ".."
        << sight::painted(*layer).bottom() << ", front from y " << sight::painted(*front).top();
    if (c.over) {
        auto* surface = sight::find(*step, c.over);
        ASSERT_TRUE(surface) << c.over;
        EXPECT_GT(sight::drawOrder(*step, *layer), sight::drawOrder(*step, *surface))
            << c.layer << " drawn under " << c.over;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StepSightTest, ::testing::ValuesIn(LANDINGS),
                         [](const ::testing::TestParamInfo<Landing>& i) {
                             return i.param.steps.front() + "_" + i.param.act + "_" +
                                    std::to_string(i.index);
                         });

namespace {
struct Shut {
    int shop, menu;
    std::vector<std::string> steps;
    const char* what;  // the frame (or the start of the frames) of what bakes or cools
    const char* door;  // the start of the door's frames
};
const Shut SHUT[] = {
    {2, 0, {"C_3"}, "moldB0000", "ovenDoor"},      {9, 0, {"J_3"}, "ironBowl000", "ovenDoor"},
    {9, 1, {"J_3"}, "ironBowl000", "ovenDoor"},    {9, 2, {"J_3"}, "ironBowl000", "ovenDoor"},
    {9, 4, {"J_12"}, "ironBowl000", "coolerDoor"}, {8, 0, {"I_4"}, "coolerMat", "coolerDoor"},
    {11, 0, {"L_9"}, "ovenMat", "ovenDoor"},       {11, 4, {"L_9"}, "ovenMat", "ovenDoor"},
    {9, 3, {"J_10"}, "woodBoard0000", "ovenDoor"},
};

// The stage rectangle of what shows of a picture: its paint, cut to the clip rectangles of the
// containers it lies in.
engine::Rect shownOf(const engine::display::Image& img) {
    engine::Rect r = sight::painted(img);
    for (auto* o = img.parent(); o; o = o->parent())
        if (auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(o);
            c && c->clipRect()) {
            const auto& k = *c->clipRect();
            const auto a = c->localToGlobal({k.left(), k.top()});
            const auto b = c->localToGlobal({k.right(), k.bottom()});
            r = r.intersection({a.x, a.y, b.x - a.x, b.y - a.y});
        }
    return r;
}
}  // namespace

class CupcakeTinTest : public SightFixture, public ::testing::WithParamInterface<const char*> {};

// The paper case sits in the tin: the case's front ends above the foot of the tin's front that
// stands before it, on the board (C_2) and in the oven (C_3), so no pleated foot hangs below the
// tin.
TEST_P(CupcakeTinTest, TheCaseSitsInsideTheTin) {
    cookDish(2, 0, {GetParam()});
    auto* step = now();
    ASSERT_TRUE(step);
    auto* cup = sight::find(*step, "paperCoverF0000");
    auto* tin = sight::find(*step, "moldF0000");
    ASSERT_TRUE(cup && tin);
    const auto c = sight::painted(*cup), t = sight::painted(*tin);
    EXPECT_LE(c.bottom(), t.bottom())
        << "the case's foot hangs " << c.bottom() - t.bottom() << " px below the tin";
    EXPECT_GE(c.left(), t.left());
    EXPECT_LE(c.right(), t.right());
}

INSTANTIATE_TEST_SUITE_P(Steps, CupcakeTinTest, ::testing::Values("C_2", "C_3"));

class ShutDoorTest : public SightFixture, public ::testing::WithParamInterface<Shut> {};

// Once the door is shut, what is inside is no wider than the door that hides it.
TEST_P(ShutDoorTest, TheDoorHidesWhatIsInside) {
    const Shut& c = GetParam();
    cookDish(c.shop, c.menu, c.steps);
    play();
    ASSERT_TRUE(until([&] { return running(c.steps.front()) && nowAct() == "timer"; }))
        << playerResult;
    auto* what = sight::find(*now(), c.what, true);
    auto* door = sight::find(*now(), c.door, true);
    ASSERT_TRUE(what && door);
    const auto w = shownOf(*what), d = sight::painted(*door);
    EXPECT_GE(w.left(), d.left()) << what->frame().name;
    EXPECT_LE(w.right(), d.right()) << what->frame().name;
}

INSTANTIATE_TEST_SUITE_P(Ovens, ShutDoorTest, ::testing::ValuesIn(SHUT),
                         [](const ::testing::TestParamInfo<Shut>& i) {
                             return i.param.steps.front() + "_menu" + std::to_string(i.param.menu);
                         });

}  // namespace game::testing

namespace game::testing {

namespace {
struct Timer {
    int shop, menu;
    const char* step;
};
// Every oven and cooler of the game.
const Timer TIMERS[] = {{1, 0, "B_11"}, {2, 0, "C_3"},  {8, 0, "I_4"}, {9, 0, "J_3"},
                        {9, 3, "J_10"}, {9, 4, "J_12"}, {11, 0, "L_9"}};

// The painted pictures of `o` that lie over the stage band above `bottom`, by frame name.
void paintAbove(engine::display::DisplayObject& o, float bottom, std::vector<std::string>& out) {
    if (!o.visible()) return;
    if (auto* img = dynamic_cast<engine::display::Image*>(&o)) {
        if (sight::painted(*img).y < bottom) out.push_back(img->frame().name);
        return;
    }
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) paintAbove(*c->getChildAt(i), bottom, out);
}
}  // namespace

class OvenPanelTest : public SightFixture, public ::testing::WithParamInterface<Timer> {};

// The timer panel stands under the progress bar, with its keys and then its start button shown,
// and the tap hand's fingertip still lands on the plus key.
TEST_P(OvenPanelTest, ThePanelStaysUnderTheProgressBar) {
    const Timer& c = GetParam();
    cookDish(c.shop, c.menu, {c.step});
    play();
    ASSERT_TRUE(until([&] { return running(c.step) && nowAct() == "timer"; })) << playerResult;
    auto* oven = dynamic_cast<cook::kit::OvenTimerStep*>(now());
    auto bar = cook::ProgressObj::current();
    ASSERT_TRUE(oven && oven->panel && bar);
    auto* barBg = sight::find(*bar, "progressBg0000");
    ASSERT_TRUE(barBg);
    const engine::Rect b = sight::painted(*barBg);
    const float bottom = b.y + b.height;
    ASSERT_TRUE(oven->panel->visible());
    std::vector<std::string> over;
    paintAbove(*oven->panel, bottom, over);
    EXPECT_TRUE(over.empty()) << c.step << " keys shown: " << over.front();
    EXPECT_TRUE(oven->plusKey->getBounds(nullptr).contains({440, 300}));

    ASSERT_TRUE(until([&] { return !running(c.step) || oven->startBtn->visible(); }));
    ASSERT_TRUE(running(c.step)) << playerResult;
    over.clear();
    paintAbove(*oven->panel, bottom, over);
    EXPECT_TRUE(over.empty()) << c.step << " start shown: " << over.front();
}

INSTANTIATE_TEST_SUITE_P(Ovens, OvenPanelTest, ::testing::ValuesIn(TIMERS),
                         [](const ::testing::TestParamInfo<Timer>& i) {
                             return std::string(i.param.step) + "_menu" +
                                    std::to_string(i.param.menu);
                         });

}  // namespace game::testing

namespace game::testing {

namespace {
struct Turn {
    int shop, menu;
    std::vector<std::string> steps;
    const char* act;   // the stir that turns the contents
    const char* back;  // the vessel's back and front pictures: what turns stays within them
    const char* front;
};
const Turn TURNS[] = {
    // the cake batter and the ice-cream base, whisked
    {9, 0, {"J_1"}, "powderMix", "bowlB0000", "bowlF0000"},
    {9, 4, {"J_1"}, "icecreamMix", "bowlB0000", "bowlF0000"},
    // the pasta's sauce and its pieces turned with the tongs
    {3, 0, {"D_12"}, "tongs", "frypan0000", "frypanF0000"},
};

// The most that `far(p)` gives for the points `p` of the oval inscribed in the paint of any
// shown picture under `o` (each as the contents' turn has placed it, in stage px), with the
// frame of the picture that gave it.
template <class Far>
float farthest(engine::display::DisplayObject& o, Far far, std::string* which = nullptr) {
    if (!o.visible() || o.alpha() < 0.5f) return 0;
    float out = 0;
    if (auto* img = dynamic_cast<engine::display::Image*>(&o)) {
        const auto& f = img->frame();
        const float cx = f.offsetX + f.region.width / 2, cy = f.offsetY + f.region.height / 2;
        for (int k = 0; k < 36; ++k) {
            const double a = k * 2 * 3.14159265358979323846 / 36;
            out = std::max(out, far(img->localToGlobal(
                                    {cx + static_cast<float>(std::cos(a)) * f.region.width / 2,
                                     cy + static_cast<float>(std::sin(a)) * f.region.height / 2})));
        }
        if (which && out > 0) *which = f.name;
        return out;
    }
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) {
            std::string name;
            if (const float n = farthest(*c->getChildAt(i), far, &name); n > out) {
                out = n;
                if (which) *which = name;
            }
        }
    return out;
}

// How far (in stage px) any shown layer's paint reaches outside `box`.
float reachOut(engine::display::DisplayObject& o, const engine::Rect& box) {
    return farthest(o, [&](engine::Point p) {
        return std::max({0.f, box.x - p.x, p.x - box.right(), box.y - p.y, p.y - box.bottom()});
    });
}
}  // namespace

class TurnedContentsTest : public SightFixture, public ::testing::WithParamInterface<Turn> {};

// However far the stir has turned them, the contents stay within the vessel's back and front.
TEST_P(TurnedContentsTest, StayInsideTheirVesselAtEveryFrameOfTheStir) {
    const Turn& c = GetParam();
    cookDish(c.shop, c.menu, c.steps);
    play();
    const std::string step = c.steps.front();
    ASSERT_TRUE(until([&] { return running(step) && nowAct() == c.act; })) << playerResult;
    auto* layers = dynamic_cast<cook::kit::VesselLayers*>(now());
    ASSERT_TRUE(layers && layers->contents);
    auto* back = sight::find(*now(), c.back);
    auto* front = sight::find(*now(), c.front);
    ASSERT_TRUE(back && front);
    const engine::Rect vessel = sight::painted(*back).united(sight::painted(*front));
    // Measured once the stir has turned them: where the pieces lie at rest is not its doing.
    float worst = 0, turned = 0;
    ASSERT_TRUE(until([&] {
        turned = std::max(turned, std::abs(layers->contents->rotation()));
        if (turned > 0) worst = std::max(worst, reachOut(*layers->contents, vessel));
        return !running(step) || nowAct() != c.act;
    })) << playerResult;
    EXPECT_GT(turned, 0.5f) << "the stir turned nothing";
    EXPECT_LE(worst, 1.f) << step << " " << c.act << ": contents reach out of the vessel";
}

INSTANTIATE_TEST_SUITE_P(Stirs, TurnedContentsTest, ::testing::ValuesIn(TURNS),
                         [](const ::testing::TestParamInfo<Turn>& i) {
                             return i.param.steps.front() + "_" + i.param.act + "_menu" +
                                    std::to_string(i.param.menu);
                         });

namespace {
// The pan's rim as its pictures draw it: an oval round (cx, cy), `a` wide each side, `up` above
// and `down` below.
struct Rim {
    float cx, cy, a, up, down;
};
// The frying pan's rim in `scene`: the floor of the pan's picture lies 30 px inside its sides and
// 25 inside its top; below, the lip of the front ends the floor in sight. False: no frying pan.
bool panRim(engine::display::DisplayObject& scene, Rim& rim) {
    auto* back = sight::find(scene, "frypan0000");
    auto* front = sight::find(scene, "frypanF0000");
    if (!back || !front) return false;
    const engine::Rect b = sight::painted(*back), f = sight::painted(*front);
    rim = {b.x + b.width / 2, b.y + b.height / 2, b.width / 2 - 30, b.height / 2 - 25,
           f.bottom() - (b.y + b.height / 2)};
    return true;
}
// How far (in stage px) any shown picture's paint under `o` reaches out of the rim.
float outOfRim(engine::display::DisplayObject& o, const Rim& rim, std::string& which) {
    return farthest(
        o,
        [&](engine::Point p) {
            const float dx = p.x - rim.cx, dy = p.y - rim.cy;
            const float s = std::hypot(dx / rim.a, dy / (dy < 0 ? rim.up : rim.down));
            return s > 1 ? std::hypot(dx, dy) * (1 - 1 / s) : 0.f;
        },
        &which);
}
}  // namespace

class PastaRimTest : public SightFixture, public ::testing::WithParamInterface<int> {};

// The pasta's sauce and its pieces lie on the pan's floor, inside the lip of its front, from the
// moment the last picked piece has landed through both stirs, at rest and at every turn: a
// rectangle round the pan would let a piece hang over the lip, where the front no longer hides
// it, and a piece laid where a card puts it may lie on the pan's wall or back rim.
TEST_P(PastaRimTest, EveryPieceStaysInsideThePansRim) {
    const int menu = GetParam();
    cookDish(3, menu, {"D_12"});
    play();
    ASSERT_TRUE(until([&] {
        auto* s = running("D_12") ? dynamic_cast<cook::RecipeD_12*>(now()) : nullptr;
        return s && s->picked() == cook::RecipeD_12::CARDS && s->waiting() == 0;
    })) << playerResult;
    // The last piece falls in over 0.2 s.
    wait(0.25);
    auto* layers = dynamic_cast<cook::kit::VesselLayers*>(now());
    ASSERT_TRUE(layers && layers->contents);
    Rim rim{};
    ASSERT_TRUE(panRim(*now(), rim));
    float worst = 0, turned = 0;
    bool tossed = false;
    std::string when;
    ASSERT_TRUE(until([&] {
        turned = std::max(turned, std::abs(layers->contents->rotation()));
        std::string what;
        if (const float o = outOfRim(*layers->contents, rim, what); o > worst) {
            worst = o;
            when = what + " in " + nowAct() + " turned " +
                   std::to_string(layers->contents->rotation());
        }
        tossed = tossed || nowAct() == "tongs2";
        return !running("D_12") || (tossed && nowAct() != "tongs2");
    })) << playerResult;
    EXPECT_GT(turned, 0.5f) << "the stir turned nothing";
    EXPECT_LE(worst, 1.f) << "menu " << menu << ": contents reach out of the rim, " << when;
}

INSTANTIATE_TEST_SUITE_P(Menus, PastaRimTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "menu" + std::to_string(i.param);
                         });

namespace {
// How far (in stage px) the painted rectangle of any shown picture under `o` reaches out of the
// rim: a bundle of sticks fills its picture to the corners, which an inscribed oval would miss.
float cornersOutOfRim(engine::display::DisplayObject& o, const Rim& rim) {
    if (!o.visible() || o.alpha() < 0.5f) return 0;
    float out = 0;
    if (auto* img = dynamic_cast<engine::display::Image*>(&o)) {
        const auto& f = img->frame();
        for (int k = 0; k <= 40; ++k) {
            const float t = static_cast<float>(k % 10) / 10.f;
            const float w = f.region.width, h = f.region.height;
            const engine::Point edge[4] = {{t * w, 0}, {w, t * h}, {w - t * w, h}, {0, h - t * h}};
            const engine::Point p = edge[std::min(k / 10, 3)];
            const engine::Point g = img->localToGlobal({f.offsetX + p.x, f.offsetY + p.y});
            const float dx = g.x - rim.cx, dy = g.y - rim.cy;
            const float sc = std::hypot(dx / rim.a, dy / (dy < 0 ? rim.up : rim.down));
            if (sc > 1) out = std::max(out, std::hypot(dx, dy) * (1 - 1 / sc));
        }
        return out;
    }
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i)
            out = std::max(out, cornersOutOfRim(*c->getChildAt(i), rim));
    return out;
}
}  // namespace

struct Fries {
    int shop, menu;
    const char* step;
};
class FriesRimTest : public SightFixture, public ::testing::WithParamInterface<Fries> {};

// The potato sticks fried in a frying pan lie on the pan's floor at every frame from their drop
// to their lifting out, none across its front rim, its back or its sides.
TEST_P(FriesRimTest, EveryBundleStaysInsideThePansRim) {
    const auto [shop, menu, step] = GetParam();
    cookDish(shop, menu, {step});
    play();
    ASSERT_TRUE(until([&] { return running(step) && nowAct() == "addMat"; })) << playerResult;
    auto* pan = dynamic_cast<cook::kit::PanRoastStep*>(now());
    ASSERT_TRUE(pan && pan->roastMat);
    Rim rim{};
    ASSERT_TRUE(panRim(*now(), rim));
    float worst = 0;
    int frying = 0;
    ASSERT_TRUE(until([&] {
        const auto& pieces = pan->roastMat->pieces;
        if (pieces.size() == 3) ++frying;
        for (auto* p : pieces) worst = std::max(worst, cornersOutOfRim(*p, rim));
        return !running(step) || nowAct() == "removeMat";
    })) << playerResult;
    EXPECT_GT(frying, 300) << "the three bundles were in the pan for " << frying << " frames";
    EXPECT_LE(worst, 1.f) << step << " menu " << menu << ": the sticks reach " << worst
                          << " px out of the pan's rim";
}

INSTANTIATE_TEST_SUITE_P(Pans, FriesRimTest,
                         ::testing::Values(Fries{4, 0, "E_9"}, Fries{4, 5, "E_9"},
                                           Fries{7, 0, "H_6"}),
                         [](const ::testing::TestParamInfo<Fries>& i) {
                             return std::string(i.param.step) + "_menu" +
                                    std::to_string(i.param.menu);
                         });

}  // namespace game::testing

namespace game::testing {

class BeatenEggTest : public SightFixture {};

// Once the eggs are beaten, no raw egg lies whole on top of the beaten egg.
TEST_F(BeatenEggTest, TheRawEggsAreGoneOnceBeaten) {
    cookDish(10, 1, {"K_9"});
    play();
    ASSERT_TRUE(until([&] { return running("K_9") && nowAct() == "eggMix"; })) << playerResult;
    ASSERT_TRUE(until([&] { return !running("K_9") || nowAct() != "eggMix"; })) << playerResult;
    ASSERT_TRUE(now() && now()->stepName() == "K_9") << "the beaten bowl is no longer shown";
    for (const char* raw : {"bowlEgg00000", "bowlEgg10000", "bowlEgg20000"}) {
        auto* egg = sight::find(*now(), raw);
        EXPECT_TRUE(!egg || egg->alpha() < 0.05f) << raw << " still shown at " << egg->alpha();
    }
    auto* beaten = sight::find(*now(), "bowlEggMix0000");
    ASSERT_TRUE(beaten);
    EXPECT_GT(beaten->alpha(), 0.95f);
}

}  // namespace game::testing

namespace game::testing {

// A piece dropped into a fryer lies under the oil's surface, as the scene stacks them; the oil
// is thin enough that the piece reads through it as itself, not as a blur of oil.
struct Fryer {
    int shop, menu;
    const char* step;
};
class FryerOilTest : public SightFixture, public ::testing::WithParamInterface<Fryer> {};

TEST_P(FryerOilTest, ThePieceUnderTheOilShowsThroughIt) {
    const auto [shop, menu, name] = GetParam();
    cookDish(shop, menu, {name});
    play();
    ASSERT_TRUE(until([&] { return running(name) && nowAct() == "fryfMat"; })) << playerResult;
    auto* step = now();
    auto* oil = sight::find(*step, "panOil0000");
    auto* piece = sight::find(*step, "panFMat00000");
    ASSERT_TRUE(oil && piece);
    EXPECT_LT(sight::drawOrder(*step, *piece), sight::drawOrder(*step, *oil));
    auto atlas = Assets::getAtlasCook(shop);
    int seen = 0, thick = 0;
    pixels::eachPixel(*atlas, atlas->getFrame("panOil0000"), [&](float, float, uint32_t rgba) {
        const uint32_t a = rgba & 0xff;
        if (a < 16) return;
        ++seen;
        if (a > 128) ++thick;
    });
    ASSERT_GT(seen, 1000);
    // Its rim and ripples may be stronger; the surface itself is under half opaque.
    EXPECT_LT(thick * 10, seen) << thick << " of " << seen << " oil pixels over half opaque";
}

INSTANTIATE_TEST_SUITE_P(Fryers, FryerOilTest,
                         ::testing::Values(Fryer{5, 1, "F_7"}, Fryer{7, 0, "H_5"}));

}  // namespace game::testing

namespace game::testing {

namespace {
struct PotStep {
    int shop, menu;
    std::vector<std::string> steps;  // the dish; the first is the pot step looked at
    // The pot's back, front and lid: the stock pot of the large tools, or the shop's own pot;
    // the action while it stands shut.
    const char* back = "potB0000";
    const char* front = "potF0000";
    bool shopsOwn = false;
    const char* lid = "potC0000";
    const char* shut = "boiling";
};
// Every step cooked in the stock pot on the range, each in a menu that runs it; the rice pot and
// the steamer basket.
const PotStep POT_STEPS[] = {
    {3, 0, {"D_1"}},
    {3, 0, {"D_3"}},
    {3, 4, {"D_8"}},
    {5, 0, {"F_4"}},
    {5, 3, {"F_4"}},
    {7, 1, {"H_7"}},
    {11, 0, {"L_5"}},
    {11, 2, {"L_5"}},
    {11, 3, {"L_5"}},
    {6, 0, {"G_2"}, "ricePotB0000", "ricePotF0000", true},
    {5, 2, {"F_8"}, "steamB0000", "steamF0000", true},
};
const PotStep STEAMER = {5, 2, {"F_8"}, "steamB0000", "steamF0000", true, "steamC0000", "roast"};

// A frame's pixels, looked up by the frame's own coordinates (0 outside its paint).
class FramePixels {
  public:
    FramePixels(const engine::render::TextureAtlas& atlas, const engine::render::Frame& f)
        : _x(f.offsetX),
          _y(f.offsetY),
          _w(static_cast<int>(f.region.width)),
          _h(static_cast<int>(f.region.height)),
          _px(static_cast<size_t>(_w * _h)) {
        pixels::eachPixel(atlas, f, [&](float x, float y, uint32_t rgba) {
            _px[static_cast<size_t>(static_cast<int>(y - _y) * _w + static_cast<int>(x - _x))] =
                rgba;
        });
    }
    uint32_t at(engine::Point p) const {
        const int x = static_cast<int>(std::floor(p.x - _x)),
                  y = static_cast<int>(std::floor(p.y - _y));
        return x < 0 || y < 0 || x >= _w || y >= _h ? 0 : _px[static_cast<size_t>(y * _w + x)];
    }
    template <class Fn>
    void each(Fn fn) const {
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x)
                fn(engine::Point{_x + static_cast<float>(x) + 0.5f,
                                 _y + static_cast<float>(y) + 0.5f},
                   _px[static_cast<size_t>(y * _w + x)]);
    }

  private:
    float _x, _y;
    int _w, _h;
    std::vector<uint32_t> _px;
};

float lightness(uint32_t rgba) {
    return 0.299f * static_cast<float>(rgba >> 24) +
           0.587f * static_cast<float>((rgba >> 16) & 0xff) +
           0.114f * static_cast<float>((rgba >> 8) & 0xff);
}
bool opaque(uint32_t rgba) {
    return (rgba & 0xff) > 128;
}
// A pot's inside is drawn well darker than its outer wall, whose tone its front gives: the
// lightness under which a pixel of the pot's back is its inside (0: the front has no paint).
float insideDark(const FramePixels& front) {
    std::vector<float> wall;
    front.each([&](engine::Point, uint32_t p) {
        if (opaque(p)) wall.push_back(lightness(p));
    });
    if (wall.empty()) return 0;
    std::nth_element(wall.begin(), wall.begin() + static_cast<long>(wall.size() / 2), wall.end());
    return 0.6f * wall[wall.size() / 2];
}

// The shown pictures under `o`, depth first.
void shownImages(engine::display::DisplayObject& o, std::vector<engine::display::Image*>& out) {
    if (!o.visible() || o.alpha() < 0.3f) return;
    if (auto* img = dynamic_cast<engine::display::Image*>(&o)) out.push_back(img);
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) shownImages(*c->getChildAt(i), out);
}
}  // namespace

class PotOpeningTest : public SightFixture, public ::testing::WithParamInterface<PotStep> {};

// Whatever lies in the stock pot shows in its opening: every pixel of the contents the pot's
// front leaves in sight lies over the pot's dark inside, not over its outer wall. Looked at on
// the art's pixels each time an action hands on to the next.
TEST_P(PotOpeningTest, TheContentsShowInThePotsOpening) {
    const PotStep& c = GetParam();
    const std::string name = c.steps.front();
    cookDish(c.shop, c.menu, c.steps);
    auto* layers = dynamic_cast<cook::kit::VesselLayers*>(cook().registry()->getRecipe(name));
    ASSERT_TRUE(layers);
    auto food = Assets::getAtlasCook(c.shop);
    auto pot = c.shopsOwn ? food : Assets::getAtlasToolR();
    const FramePixels back(*pot, pot->getFrame(c.back));
    const FramePixels front(*pot, pot->getFrame(c.front));
    const float dark = insideDark(front);
    ASSERT_GT(dark, 0);

    std::map<std::string, std::pair<int, int>> seen;  // layer: pixels in sight, outside the inside
    auto look = [&] {
        auto* step = now();
        auto* b = step ? sight::find(*step, c.back) : nullptr;
        auto* f = step ? sight::find(*step, c.front) : nullptr;
        if (!b || !f || !layers->contents) return;
        std::vector<engine::display::Image*> shown;
        shownImages(*layers->contents, shown);
        for (auto* img : shown) {
            if (!food->has(img->frame().name) || img->frame().name == c.back) continue;
            auto& [inSight, out] = seen[img->frame().name];
            const FramePixels px(*food, img->frame());
            px.each([&](engine::Point p, uint32_t rgba) {
                if (!opaque(rgba)) return;
                const engine::Point at = img->localToGlobal(p);
                if (opaque(front.at(f->globalToLocal(at)))) return;
                ++inSight;
                const uint32_t under = back.at(b->globalToLocal(at));
                if (!opaque(under) || lightness(under) >= dark) ++out;
            });
        }
    };
    play();
    ASSERT_TRUE(until([&] { return running(name); })) << playerResult;
    std::string last;
    ASSERT_TRUE(until([&] {
        if (!running(name)) return true;
        if (nowAct() != last) look(), last = nowAct();
        return false;
    })) << playerResult;
    // The last action's doing, while the step is still shown.
    if (now() && now()->stepName() == name) look();
    int shown = 0;
    for (const auto& [frame, count] : seen) {
        const auto [inSight, out] = count;
        if (inSight > 0) ++shown;
        EXPECT_LE(out * 10, inSight) << name << " " << frame << ": " << out << " of " << inSight
                                     << " pixels in sight lie outside the pot's opening";
    }
    EXPECT_GE(shown, 2) << name << ": hardly anything in the pot was in sight";
}

// Shut, the lid hides the whole opening (the stock pot's, the steamer basket's), and dropping on
// or lifting off it stays under the progress bar.
class PotLidTest : public SightFixture, public ::testing::WithParamInterface<PotStep> {};
class PotOpeningFillTest : public SightFixture {};

TEST_P(PotLidTest, TheShutLidCoversTheOpening) {
    const PotStep& c = GetParam();
    const std::string name = c.steps.front();
    cookDish(c.shop, c.menu, c.steps);
    auto pot = c.shopsOwn ? Assets::getAtlasCook(c.shop) : Assets::getAtlasToolR();
    const FramePixels back(*pot, pot->getFrame(c.back));
    const FramePixels lidPx(*pot, pot->getFrame(c.lid));
    const FramePixels front(*pot, pot->getFrame(c.front));
    std::vector<float> wall;
    front.each([&](engine::Point, uint32_t p) {
        if (opaque(p)) wall.push_back(lightness(p));
    });
    std::nth_element(wall.begin(), wall.begin() + static_cast<long>(wall.size() / 2), wall.end());
    const float dark = 0.6f * wall[wall.size() / 2];
    play();
    float highest = 1e9f;
    ASSERT_TRUE(until([&] {
        if (running(name) && (nowAct() == "close" || nowAct() == "open")) {
            auto* lid = sight::find(*now(), c.lid);
            if (lid && lid->alpha() > 0.05f) highest = std::min(highest, sight::painted(*lid).y);
        }
        return running(name) && nowAct() == c.shut;
    })) << playerResult;
    wait(0.5);
    auto* b = sight::find(*now(), c.back);
    auto* lid = sight::find(*now(), c.lid);
    ASSERT_TRUE(b && lid);
    int inside = 0, bare = 0;
    back.each([&](engine::Point p, uint32_t rgba) {
        if (!opaque(rgba) || lightness(rgba) >= dark) return;
        ++inside;
        if (!opaque(lidPx.at(lid->globalToLocal(b->localToGlobal(p))))) ++bare;
    });
    ASSERT_GT(inside, 1000);
    EXPECT_LE(bare * 50, inside) << name << ": " << bare << " of " << inside
                                 << " pixels of the opening show past the shut lid";
    auto bar = cook::ProgressObj::current();
    ASSERT_TRUE(bar);
    auto* barBg = sight::find(*bar, "progressBg0000");
    ASSERT_TRUE(barBg);
    EXPECT_LT(highest, 1e9f) << name << ": the lid never dropped on";
    EXPECT_GE(highest, sight::painted(*barBg).bottom()) << name << ": the lid crosses the bar";
}

// The apples are the whole filling of the apple pie's pot: heaped in, they cover much of the
// opening the pot's front leaves in sight, and the filling they cook into covers most of it, not
// a thin band across its middle that leaves the pot looking almost empty.
TEST_F(PotOpeningFillTest, TheApplesFillThePotsOpening) {
    const struct {
        const char* layer;
        float least;  // of the opening in sight, covered by the layer's paint
    } fills[] = {{"potApple0000", 0.3f}, {"potAppleMix0000", 0.55f}};
    cookDish(11, 0, {"L_5"});
    auto pot = Assets::getAtlasToolR();
    auto food = Assets::getAtlasCook(11);
    const FramePixels back(*pot, pot->getFrame("potB0000"));
    const FramePixels front(*pot, pot->getFrame("potF0000"));
    const float dark = insideDark(front);
    ASSERT_GT(dark, 0);
    std::map<std::string, float> most;
    auto look = [&] {
        auto* step = now();
        auto* b = step ? sight::find(*step, "potB0000") : nullptr;
        auto* f = step ? sight::find(*step, "potF0000") : nullptr;
        if (!b || !f) return;
        for (const auto& fill : fills) {
            auto* l = sight::find(*step, fill.layer);
            if (!l || !l->visible() || l->alpha() < 0.9f) continue;
            const FramePixels px(*food, l->frame());
            int open = 0, covered = 0;
            back.each([&](engine::Point p, uint32_t rgba) {
                if (!opaque(rgba) || lightness(rgba) >= dark) return;
                const engine::Point at = b->localToGlobal(p);
                if (opaque(front.at(f->globalToLocal(at)))) return;
                ++open;
                if (opaque(px.at(l->globalToLocal(at)))) ++covered;
            });
            if (open > 0)
                most[fill.layer] = std::max(most[fill.layer],
                                            static_cast<float>(covered) / static_cast<float>(open));
        }
    };
    play();
    ASSERT_TRUE(until([&] { return running("L_5"); })) << playerResult;
    // What each action has put in, looked at as the next one starts; the last stir's filling
    // while it comes in.
    std::string last;
    int frame = 0;
    ASSERT_TRUE(until([&] {
        if (!running("L_5")) return true;
        if (nowAct() != last || (nowAct() == "appleMix" && ++frame % 10 == 0))
            look(), last = nowAct();
        return false;
    })) << playerResult;
    for (const auto& fill : fills)
        EXPECT_GE(most[fill.layer], fill.least)
            << fill.layer << " covers " << most[fill.layer] << " of the opening in sight";
}

INSTANTIATE_TEST_SUITE_P(Pots, PotLidTest,
                         ::testing::Values(PotStep{5, 3, {"F_4"}}, PotStep{7, 1, {"H_7"}}, STEAMER),
                         [](const ::testing::TestParamInfo<PotStep>& i) {
                             return i.param.steps.front();
                         });

INSTANTIATE_TEST_SUITE_P(Pots, PotOpeningTest, ::testing::ValuesIn(POT_STEPS),
                         [](const ::testing::TestParamInfo<PotStep>& i) {
                             return i.param.steps.front() + "_menu" + std::to_string(i.param.menu);
                         });

}  // namespace game::testing
