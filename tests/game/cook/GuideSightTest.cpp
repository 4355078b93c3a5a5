// What the player has put into a vessel is still seen once the next action's guide shows over
// it: cooked by the guide-following player on offscreen GL, at the first frame of the next
// action with a guide up, the cooking screen (the step, the guides over it) is drawn with and
// without the layer, and the pixels that differ are most of the layer's own paint. A layer under
// the vessel's front or under the stirring arrow changes few of them.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/cook/CookObj.h"
#include "game/cook/LookChecks.h"
#include "game/cook/Recipe_E/RecipeE_6.h"
#include "game/cook/Recipe_K/RecipeK_14.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/material/ChangeObj.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"
#include "tests/game/cook/GlShots.h"
#include "tests/game/cook/Sight.h"

namespace game::testing {

namespace {
struct Under {
    Dish dish;
    const char* step;
    const char* next;  // the action whose guide shows over what came before
    std::vector<const char*> layers;
};

const Under UNDER[] = {
    // the walnut filling: the sugars and the syrup under the first stir's arrow, the cinnamon
    // under the walnuts' drag hand, the walnuts under the second stir's arrow
    {{11, 1}, "L_11", "sugarMix", {"bowlBSugar0000", "bowlSugar0000", "bowlSyrup0000"}},
    {{11, 1}, "L_11", "addMat", {"bowlCinnamon0000"}},
    {{11, 1}, "L_11", "walnutMix", {"bowlWalnut0000"}},
    // the sweet and sour sauce: what was dropped in under the second stir's arrow
    {{10, 2},
     "K_14",
     "tangsuMix2",
     {"panCarrot20000", "panCucumber0000", "panPine0000", "panOnion0000"}},
};

constexpr int W = 480, H = 800;
constexpr int OPAQUE = 128;   // alpha that counts as the layer's paint
constexpr int DIFFERS = 24;   // sum of channel differences that counts as a changed pixel
constexpr float SEEN = 0.5f;  // of a layer's paint, at least, seen in the frame

bool guideUp(cook::CookObj& c) {
    for (engine::display::DisplayObject* g :
         {static_cast<engine::display::DisplayObject*>(c.rotGuide()),
          static_cast<engine::display::DisplayObject*>(c.dragGuide()),
          static_cast<engine::display::DisplayObject*>(c.touchGuide()),
          static_cast<engine::display::DisplayObject*>(c.dirGuide()),
          static_cast<engine::display::DisplayObject*>(c.shakeGuide())})
        if (g && g->visible()) return true;
    return false;
}
}  // namespace

// A dish cooked by the guide-following player on offscreen GL, looked at when the test says.
class PotLookFixture : public ShellFixture {
  protected:
    // Cooks `d` until `look` (called each frame with the controller and its step) answers true;
    // false when the GL stage cannot be made. `result` is the player's verdict.
    bool cookUntil(const Dish& d,
                   const std::function<bool(cook::CookObj&, cook::kit::KitStep&)>& look) {
        makeGame();
        std::string error;
        if (!lookOnGl(_harness, _game, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        looks = std::make_unique<cook::LookChecks>(harness().app().renderer());
        result = cookByGuides(harness(), *_game, d, {}, [&] {
            auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
            auto* c = screen ? screen->cookObj() : nullptr;
            auto* step = c ? dynamic_cast<cook::kit::KitStep*>(c->nowScene()) : nullptr;
            return !(step && look(*c, *step));
        });
        return true;
    }
    // Cooks `d` until action `after` of step `name` is over (the next one armed, or the step
    // being cleared), then calls `look` once; whether it came to that.
    bool cookPast(const Dish& d, const std::string& name, const std::string& after,
                  const std::function<void(cook::CookObj&, cook::kit::KitStep&)>& look) {
        bool during = false, looked = false;
        const bool made = cookUntil(d, [&](cook::CookObj& c, cook::kit::KitStep& step) {
            if (step.stepName() != name) return false;
            if (step.nowAct() == after && c.state() == cook::CookObj::State::Running) {
                during = true;
                return false;
            }
            if (!during) return false;
            look(c, step);
            looked = true;
            return true;
        });
        return made && looked;
    }
    std::unique_ptr<cook::LookChecks> looks;
    std::string result;
};

class GuideSightTest : public PotLookFixture, public ::testing::WithParamInterface<Under> {};

TEST_P(GuideSightTest, WhatWasAddedShowsUnderTheNextGuide) {
    const Under& u = GetParam();
    bool looked = false;
    std::vector<std::string> faults;
    auto look = [&](cook::CookObj& c, cook::RecipeStep& step) {
        looked = true;
        for (const char* name : u.layers) {
            auto* layer = sight::find(step, name);
            if (!layer) {
                faults.push_back(std::string(name) + " not shown");
                continue;
            }
            const std::vector<uint8_t> alone = looks->picture(*layer);
            const std::vector<uint8_t> with = looks->picture(c);
            layer->setVisible(false);
            const std::vector<uint8_t> without = looks->picture(c);
            layer->setVisible(true);
            int paint = 0, seen = 0;
            for (size_t i = 0; i < static_cast<size_t>(W * H); ++i) {
                if (alone[i * 4 + 3] >= OPAQUE) ++paint;
                int d = 0;
                for (size_t k = 0; k < 3; ++k) d += std::abs(with[i * 4 + k] - without[i * 4 + k]);
                if (d >= DIFFERS) ++seen;
            }
            if (paint == 0 || static_cast<float>(seen) < SEEN * static_cast<float>(paint))
                faults.push_back(std::string(name) + ": " + std::to_string(seen) + " of " +
                                 std::to_string(paint) + " px seen");
        }
    };
    ASSERT_TRUE(cookUntil(u.dish, [&](cook::CookObj& c, cook::kit::KitStep& step) {
        if (c.state() != cook::CookObj::State::Running || step.stepName() != u.step ||
            step.nowAct() != u.next || !guideUp(c))
            return false;
        look(c, step);
        return true;
    }));
    ASSERT_TRUE(looked) << u.step << " " << u.next << " never came with a guide: " << result;
    EXPECT_TRUE(faults.empty()) << u.step << " at " << u.next << ": "
                                << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Steps, GuideSightTest, ::testing::ValuesIn(UNDER),
                         [](const ::testing::TestParamInfo<Under>& i) {
                             return std::string(i.param.step) + "_" + i.param.next;
                         });

}  // namespace game::testing

namespace game::testing {

namespace {
struct Through {
    Dish dish;
    const char* step;
    const char* after;  // looked at once this action is over
    std::vector<const char*> pieces;
    std::vector<const char*> over;  // what is poured or stirred over them
};

const std::vector<const char*> RICE_CAKES = {"widePotMMat00000", "widePotMMat10000",
                                             "widePotMMat20000", "widePotMMat30000"};
const Through THROUGH[] = {
    // the rice cakes, fish cakes, onion and green onion under the red sauce, then under the stirred
    // sauce over it
    {{5, 0}, "F_3", "sauce", RICE_CAKES, {"widePotSauce0000"}},
    {{5, 0}, "F_3", "waterMix", RICE_CAKES, {"widePotSauce0000", "widePotWaterMix0000"}},
    // the egg boiled in its water
    {{5, 0}, "F_4", "addMat", {"potMat00000"}, {"potWater0000"}},
    // the seafood soup's cabbage, shrimps and mushrooms under the water poured over them
    {{10, 0},
     "K_5",
     "water",
     {"panCabbage0000", "panShrimp0000", "panMushroom20000"},
     {"panJjamppong0000"}},
};

// Of the contrast a piece makes in the frame, the share at least that it keeps with what lies
// over it.
constexpr float READS = 0.4f;
}  // namespace

class ReadThroughTest : public PotLookFixture, public ::testing::WithParamInterface<Through> {};

// What is poured over pieces in a pot lets them read through it: the frame drawn with and
// without a piece differs, with the sauce over it, by most of what it differs without the sauce.
TEST_P(ReadThroughTest, ThePiecesReadThroughWhatLiesOverThem) {
    const Through& t = GetParam();
    std::vector<std::string> faults;
    auto look = [&](cook::CookObj& c, cook::RecipeStep& step) {
        std::vector<engine::display::DisplayObject*> over;
        for (const char* name : t.over)
            if (auto* o = sight::find(step, name))
                over.push_back(o);
            else
                faults.push_back(std::string(name) + " not shown");
        // The contrast piece `p` makes in the frame, with or without what lies over it.
        auto contrast = [&](engine::display::DisplayObject& p, bool covered) {
            for (auto* o : over) o->setVisible(covered);
            const std::vector<uint8_t> with = looks->picture(c);
            p.setVisible(false);
            const std::vector<uint8_t> without = looks->picture(c);
            p.setVisible(true);
            for (auto* o : over) o->setVisible(true);
            double sum = 0;
            for (size_t i = 0; i < with.size(); ++i)
                if (i % 4 != 3) sum += std::abs(with[i] - without[i]);
            return sum;
        };
        for (const char* name : t.pieces) {
            auto* piece = sight::find(step, name);
            if (!piece) {
                faults.push_back(std::string(name) + " not shown");
                continue;
            }
            const double bare = contrast(*piece, false), kept = contrast(*piece, true);
            if (bare <= 0 || kept < READS * bare)
                faults.push_back(std::string(name) + ": " +
                                 std::to_string(bare > 0 ? kept / bare : 0.0) + " of its contrast");
        }
    };
    ASSERT_TRUE(cookPast(t.dish, t.step, t.after, look))
        << t.step << " " << t.after << " never ended: " << result;
    EXPECT_TRUE(faults.empty()) << t.step << " after " << t.after << ": "
                                << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Pots, ReadThroughTest, ::testing::ValuesIn(THROUGH),
                         [](const ::testing::TestParamInfo<Through>& i) {
                             return std::string(i.param.step) + "_" + i.param.after;
                         });

class RedBrothTest : public PotLookFixture {
  protected:
    // Once the broth is stirred, the frame's mean colour where `piece` paints, and how many px
    // it paints.
    struct Mean {
        double r = 0, g = 0, b = 0;
        int n = 0;
    };
    Mean meanOnceStirred(const char* piece) {
        Mean m;
        auto look = [&](cook::CookObj& c, cook::RecipeStep& step) {
            auto* p = sight::find(step, piece);
            if (!p) return;
            const std::vector<uint8_t> paint = looks->picture(*p);
            const std::vector<uint8_t> px = looks->picture(c);
            m = {};
            for (size_t i = 0; i < static_cast<size_t>(W * H); ++i)
                if (paint[i * 4 + 3] >= OPAQUE)
                    m.r += px[i * 4], m.g += px[i * 4 + 1], m.b += px[i * 4 + 2], ++m.n;
        };
        EXPECT_TRUE(cookPast({5, 0}, "F_3", "waterMix", look)) << result;
        if (m.n) m.r /= m.n, m.g /= m.n, m.b /= m.n;
        return m;
    }
};

// The rice cakes simmer in a red broth: once stirred, most of the broth's oval in the pot is a
// deep red (the pieces in it aside), not the pale pink of water with a trace of sauce.
TEST_F(RedBrothTest, TheStirredBrothReadsRed) {
    double share = -1;
    auto look = [&](cook::CookObj& c, cook::RecipeStep& step) {
        auto* broth = sight::find(step, "widePotWaterMix0000");
        if (!broth) return;
        const std::vector<uint8_t> px = looks->picture(c);
        const engine::Rect b = broth->getBounds(nullptr);
        int inside = 0, red = 0;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.width); ++x) {
                const float u = (x + 0.5f - b.x) / b.width * 2 - 1,
                            v = (y + 0.5f - b.y) / b.height * 2 - 1;
                if (u * u + v * v > 0.8f || x < 0 || y < 0 || x >= W || y >= H) continue;
                const size_t i = static_cast<size_t>(y * W + x) * 4;
                ++inside;
                red += px[i] >= 130 && px[i + 1] <= 60 && px[i + 2] <= 60;
            }
        if (inside) share = static_cast<double>(red) / inside;
    };
    ASSERT_TRUE(cookPast({5, 0}, "F_3", "waterMix", look)) << result;
    ASSERT_GE(share, 0) << "the stirred broth was not shown";
    EXPECT_GE(share, 0.4) << "only " << share << " of the broth is a deep red";
}

// The rice cakes stirred in it are coated red as well: where they paint, the frame is on the
// whole a red (its green some two fifths of its red at most), not the pink of white pieces
// under a thin film (half as much green as red).
TEST_F(RedBrothTest, TheStirredRiceCakesReadRedNotPink) {
    const Mean m = meanOnceStirred("widePotMMat00000");
    ASSERT_GT(m.n, 0) << "the rice cakes were not shown";
    EXPECT_LE(m.g / m.r, 0.42) << "the rice cakes' green is " << m.g / m.r << " of their red";
}

// The onion stirred in with them stays onion: where its strips paint, the frame is a pale
// white-yellow (green and blue near its red), not the pink of white under two red films.
TEST_F(RedBrothTest, TheStirredOnionReadsPaleNotPink) {
    const Mean m = meanOnceStirred("widePotMMat20000");
    ASSERT_GT(m.n, 0) << "the onion was not shown";
    EXPECT_GE(m.r, 180) << "the onion is dark";
    EXPECT_GE(m.g / m.r, 0.85) << "the onion's green is " << m.g / m.r << " of its red";
    EXPECT_GE(m.b / m.r, 0.65) << "the onion's blue is " << m.b / m.r << " of its red";
}

}  // namespace game::testing

namespace game::testing {

constexpr float BUN_Y = 440;  // where the top bun comes to rest

class BurgerSauceSightTest : public PotLookFixture, public ::testing::WithParamInterface<int> {};

// The painted sauce lies over the burger's filling as a drizzle, not a lid: once it is done (the
// top bun about to fall), it covers at most a sixteenth of the filling's paint that the bun
// leaves in sight (a blob over the stack's top hid a seventh of it, the lettuce under the bun's
// edge among it).
TEST_P(BurgerSauceSightTest, TheSauceLeavesTheFillingInSight) {
    const int menu = GetParam();
    float covered = -1;
    ASSERT_TRUE(cookUntil({4, menu}, [&](cook::CookObj& c, cook::kit::KitStep& step) {
        auto* e6 = dynamic_cast<cook::RecipeE_6*>(&step);
        if (!e6 || step.nowAct() != "breadT") return false;
        const std::vector<uint8_t> filling = looks->picture(*e6->matSp);
        const std::vector<uint8_t> with = looks->picture(c);
        e6->sauce->setVisible(false);
        const std::vector<uint8_t> without = looks->picture(c);
        e6->sauce->setVisible(true);
        // What the top bun leaves in sight once it has fallen to its place.
        const engine::Rect bun = sight::painted(*e6->breadT);
        const float edge = bun.bottom() + (BUN_Y - e6->breadT->y());
        int paint = 0, under = 0;
        for (size_t i = 0; i < static_cast<size_t>(W * H); ++i) {
            if (filling[i * 4 + 3] < OPAQUE || static_cast<float>(i / W) < edge) continue;
            ++paint;
            int d = 0;
            for (size_t k = 0; k < 3; ++k) d += std::abs(with[i * 4 + k] - without[i * 4 + k]);
            if (d >= DIFFERS) ++under;
        }
        covered = paint ? static_cast<float>(under) / static_cast<float>(paint) : 1.f;
        return true;
    }));
    ASSERT_GE(covered, 0) << "E_6 never came to its top bun: " << result;
    EXPECT_LE(covered, 1.f / 16) << "menu " << menu
                                 << ": the sauce covers that much of the filling";
}

INSTANTIATE_TEST_SUITE_P(Menus, BurgerSauceSightTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "menu" + std::to_string(i.param);
                         });

}  // namespace game::testing

namespace game::testing {

namespace {
struct Kept {
    Dish dish;
    const char* step;
    const char* after;  // looked at once this action is over
    std::vector<const char*> pieces;
};
const Kept KEPT[] = {
    // the tteokbokki's rice cakes, fish cakes, onion and green onion as the sauce comes, each
    // where it was dropped into the broth
    {{5, 0},
     "F_3",
     "addMat",
     {"widePotMMat00000", "widePotMMat10000", "widePotMMat20000", "widePotMMat30000"}},
    // the sweet and sour sauce's carrot, cucumber, pineapple and onion, once the second stir has
    // brought in the finished sauce over them
    {{10, 2},
     "K_14",
     "tangsuMix2",
     {"panCarrot20000", "panCucumber0000", "panPine0000", "panOnion0000"}},
};
constexpr int LIKE = 90;       // sum of channel differences within which a colour is the piece's
constexpr float KEEPS = 0.5f;  // of a piece's paint, at least, still in its colours
}  // namespace

class FinishedLookTest : public PotLookFixture, public ::testing::WithParamInterface<Kept> {};

// What a stir turns into a finished look still shows the pieces put in before it: where each
// piece lies, the frame mostly keeps that piece's colours.
TEST_P(FinishedLookTest, ThePiecesPutInStayInTheFinishedLook) {
    const Kept& k = GetParam();
    std::vector<std::string> faults;
    auto look = [&](cook::CookObj& c, cook::kit::KitStep& step) {
        const std::vector<uint8_t> frame = looks->picture(c);
        for (const char* name : k.pieces) {
            auto* piece = sight::find(step, name);
            if (!piece) {
                faults.push_back(std::string(name) + " not shown");
                continue;
            }
            const std::vector<uint8_t> alone = looks->picture(*piece);
            int paint = 0, like = 0;
            for (size_t i = 0; i < static_cast<size_t>(W * H); ++i) {
                if (alone[i * 4 + 3] < 250) continue;
                ++paint;
                int d = 0;
                for (size_t j = 0; j < 3; ++j) d += std::abs(frame[i * 4 + j] - alone[i * 4 + j]);
                if (d <= LIKE) ++like;
            }
            if (paint == 0 || static_cast<float>(like) < KEEPS * static_cast<float>(paint))
                faults.push_back(std::string(name) + ": " + std::to_string(like) + " of " +
                                 std::to_string(paint) + " px in its colours");
        }
    };
    ASSERT_TRUE(cookPast(k.dish, k.step, k.after, look))
        << k.step << " " << k.after << " never ended: " << result;
    EXPECT_TRUE(faults.empty()) << k.step << " after " << k.after << ": "
                                << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Stirs, FinishedLookTest, ::testing::ValuesIn(KEPT),
                         [](const ::testing::TestParamInfo<Kept>& i) {
                             return std::string(i.param.step) + "_" + i.param.after;
                         });

}  // namespace game::testing

namespace game::testing {

class SaucePiecesTest : public PotLookFixture, public ::testing::WithParamInterface<int> {};

// What is dropped into the wok's sauce lies in it: each dropped layer's paint lies on the sauce's
// paint with some sauce to either side, none of it on the sauce's rim against the wok's walls.
TEST_P(SaucePiecesTest, TheDroppedPiecesLieWithinTheSauce) {
    constexpr float OUTSIDE = 0.01f;  // of a layer's paint, at most, near the sauce's edge
    constexpr int INSET = 8;          // px of sauce each piece's paint keeps on both sides
    std::vector<std::string> faults;
    bool looked = false;
    ASSERT_TRUE(cookUntil({10, GetParam()}, [&](cook::CookObj& c, cook::kit::KitStep& step) {
        auto* k14 = dynamic_cast<cook::RecipeK_14*>(&step);
        if (!k14 || c.state() != cook::CookObj::State::Running || step.nowAct() != "tangsuMix2")
            return false;
        looked = true;
        const std::vector<uint8_t> sauce = looks->picture(*k14->tangsuWater);
        for (auto* layer :
             {k14->carrot.get(), k14->cucumber.get(), k14->pine.get(), k14->onion.get()}) {
            const std::vector<uint8_t> alone = looks->picture(*layer);
            int paint = 0, off = 0;
            for (int y = 0; y < H; ++y)
                for (int x = INSET; x < W - INSET; ++x) {
                    auto at = [&](int px) { return static_cast<size_t>((y * W + px) * 4 + 3); };
                    if (alone[at(x)] < OPAQUE) continue;
                    ++paint;
                    if (sauce[at(x - INSET)] < OPAQUE || sauce[at(x + INSET)] < OPAQUE) ++off;
                }
            if (paint == 0 || static_cast<float>(off) > OUTSIDE * static_cast<float>(paint))
                faults.push_back(layer->frame().name + ": " + std::to_string(off) + " of " +
                                 std::to_string(paint) + " px off the sauce");
        }
        return true;
    }));
    ASSERT_TRUE(looked) << "K_14 never came to its second stir: " << result;
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Menus, SaucePiecesTest, ::testing::Values(2, 4, 5),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "menu" + std::to_string(i.param);
                         });

}  // namespace game::testing
