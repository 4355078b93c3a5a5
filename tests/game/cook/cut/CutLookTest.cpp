// What a player sees on the cutting board, step by step: every cutting step of the shops is
// cooked by the guide-following player while each frame's display tree is read. Between two
// foods nothing of the first one's blade or cut lines may still be drawn, and the food at rest
// and every piece thrown must lie on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/cut/CutFactory.h"
#include "game/cook/cut/CutIngredient.h"
#include "game/cook/cut/CutSteps.h"
#include "game/objects/cook/PhisicsCut.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/cut/CutStepRun.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

using engine::Rect;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using C = cook::cut::CutTemplete;

namespace {

// One menu of one cutting step.
struct Case {
    std::string step;
    int menu;  // index into the step's menus
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.step << " menu " << c.menu;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const auto& s : cook::cut::CutSteps::all())
        for (size_t m = 0; m < s.menus.size(); ++m) {
            bool playable = true;
            for (int t : s.menus[m].foods)
                playable = playable && cook::cut::CutFactory::implemented(t);
            if (playable) out.push_back({s.name, static_cast<int>(m)});
        }
    return out;
}

bool shown(const DisplayObject* o) {
    if (!o || !o->isOnStage()) return false;
    for (; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

Rect globalRect(const DisplayObject& space, const Rect& r) {
    auto a = space.localToGlobal({r.x, r.y});
    auto b = space.localToGlobal({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

float area(const Rect& r) {
    return r.width * r.height;
}

Rect meet(const Rect& a, const Rect& b) {
    float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    float r = std::min(a.x + a.width, b.x + b.width), d = std::min(a.y + a.height, b.y + b.height);
    return {l, t, std::max(0.f, r - l), std::max(0.f, d - t)};
}

// What of a picture is drawn, in the stage's space: the stored (trimmed) part of its frame.
Rect drawnRect(const engine::display::Image& img) {
    const auto& f = img.frame();
    float sx = f.width() > 0 ? img.imageWidth() / f.width() : 1;
    float sy = f.height() > 0 ? img.imageHeight() / f.height() : 1;
    bool trimmed = f.frameWidth > 0 || f.frameHeight > 0;
    Rect local =
        trimmed ? Rect{f.offsetX * sx, f.offsetY * sy, f.region.width * sx, f.region.height * sy}
                : Rect{0, 0, img.imageWidth(), img.imageHeight()};
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (auto [x, y] : {std::pair{local.x, local.y},
                        {local.x + local.width, local.y},
                        {local.x, local.y + local.height},
                        {local.x + local.width, local.y + local.height}}) {
        auto g = img.localToGlobal({x, y});
        l = std::min(l, g.x), t = std::min(t, g.y), r = std::max(r, g.x), b = std::max(b, g.y);
    }
    return {l, t, r - l, b - t};
}

bool isLine(const std::string& n) {
    return n.rfind("line", 0) == 0 || n.find("Line") != std::string::npos;
}
bool isTool(const std::string& n) {
    for (const char* t :
         {"knife", "peeler", "sponge", "pliers", "cutAni", "dirArrow", "shakeArrow", "rotArrow"})
        if (n.rfind(t, 0) == 0) return true;
    return false;
}

// Every drawn picture under `o`, with its global rectangle cut by the clip rectangles above it.
template <class Fn>
void eachPicture(const DisplayObject& o, Rect clip, Fn fn) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        if (c->clipRect()) clip = meet(clip, globalRect(*c, *c->clipRect()));
        for (int i = 0; i < c->numChildren(); ++i) eachPicture(*c->getChildAt(i), clip, fn);
        return;
    }
    auto* img = dynamic_cast<const engine::display::Image*>(&o);
    if (!img || img->frame().name.empty()) return;
    const std::string& n = img->frame().name;
    Rect r = meet(drawnRect(*img), clip);
    if (r.width > 0.5f && r.height > 0.5f) fn(n, r);
}

}  // namespace

class CutLookTest : public CutStepRun, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        const auto& src = *cook::cut::CutSteps::find(GetParam().step);
        data = src;
        data.menus = {src.menus[static_cast<size_t>(GetParam().menu)]};
        data.menus[0].menu = cook::cut::CutSteps::ANY_MENU;
        CutStepRun::SetUp();
    }
    void onFrame() override { look(); }

    void fault(const std::string& what) {
        if (faults.size() < 12) faults.insert(what);
    }

    // One frame as drawn.
    void look() {
        if (!C::cutAni || !C::phisics) return;
        auto* stage = dynamic_cast<C*>(C::cutAni->parent());
        auto* board = stage ? stage->board() : nullptr;
        if (!board) return;
        auto* food = dynamic_cast<cook::cut::CutIngredient*>(stage->ingredient(stage->nowType()));
        bool foodShown = food && shown(food);
        // A new showing starts when a food appears (the same object may come twice).
        if (foodShown && (food != _lastFood || !_lastShown)) {
            ++_showings;
            _bladeFresh = false;
            _framesShown = 0;
        }
        if (!foodShown && _lastShown) _bladeFresh = false;
        _lastFood = food;
        _lastShown = foodShown;
        if (foodShown) ++_framesShown;
        if (C::cutAni->isPlaying()) _bladeFresh = true;
        std::string at = cook::cut::CutFactory::info(stage->nowType()).cls;
        std::string when = " (showing " + std::to_string(_showings) + ", " + at + ")";

        auto where = [](const Rect& r) {
            return " at (" + std::to_string(static_cast<int>(r.x)) + "," +
                   std::to_string(static_cast<int>(r.y)) + ")-(" +
                   std::to_string(static_cast<int>(r.x + r.width)) + "," +
                   std::to_string(static_cast<int>(r.y + r.height)) + ")";
        };
        // The blade of the food before stays on the board only until this food's first cut.
        if (_showings > 1 && shown(C::cutAni) && !_bladeFresh)
            fault("the last food's blade is drawn" + when);
        // Between two foods: no cut line, no guide of the last food.
        if (_showings >= 1 && !foodShown) {
            Rect all{0, 0, 480, 800};
            eachPicture(*stage, all, [&](const std::string& n, const Rect&) {
                if (isLine(n)) fault("line '" + n + "' drawn between two foods" + when);
            });
            for (const DisplayObject* g : {static_cast<const DisplayObject*>(C::dirArrow),
                                           static_cast<const DisplayObject*>(C::shakeArrow)})
                if (shown(g)) fault("an arrow is drawn between two foods" + when);
        }
        // A finished food shows no line to cut any more (it rests so until the board is
        // cleared, and the last food until the step ends).
        if (foodShown && food->done())
            eachPicture(*stage, Rect{0, 0, 480, 800}, [&](const std::string& n, const Rect& r) {
                // The red guides; a food's own cut marks are its picture.
                if (n == "line0000" || n == "lineB0000" || n == "ppumpkinLine0000")
                    fault("line '" + n + "' left on the finished food" + where(r) + when);
            });
        // On the board: the food at rest and every piece.
        Rect b = drawnRect(*board);
        auto onBoard = [&](const Rect& r, float slack = 2) {
            return r.x >= b.x - slack && r.y >= b.y - slack &&
                   r.x + r.width <= b.x + b.width + slack &&
                   r.y + r.height <= b.y + b.height + slack;
        };
        Rect all{0, 0, 480, 800};
        // At rest: not while it drops in (at its showing or, for some, again between phases).
        bool atRest =
            std::abs(food ? food->y() - cook::cut::CutFactory::info(stage->nowType()).y : 1) < 0.5f;
        if (foodShown && _framesShown > 30 && atRest && food->listening())
            eachPicture(*food, all, [&](const std::string& n, const Rect& r) {
                if (!isTool(n) && !isLine(n) && !onBoard(r))
                    fault("food '" + n + "' hangs over the board" + where(r) + when);
            });
        // Pieces pushed apart by the newest may crowd to the board's rim (the walls stand at
        // the screen's edge): a piece lies on the board when its middle does.
        eachPicture(*C::phisics, all, [&](const std::string& n, const Rect& r) {
            Rect mid{r.x + r.width / 2, r.y + r.height / 2, 0, 0};
            if (!onBoard(mid)) fault("piece '" + n + "' off the board" + where(r) + when);
        });
        // What a finished food gave off lies in sight, not under what is left of it (drawn
        // over the pieces): the berries taken out of their punnet, for one.
        if (foodShown && food->done() && _framesShown > 30)
            eachPicture(*food, all, [&](const std::string& n, const Rect& f) {
                if (isTool(n) || isLine(n)) return;
                eachPicture(*C::phisics, all, [&](const std::string& p, const Rect& r) {
                    if (area(meet(f, r)) > 0.5f * area(r))
                        fault("piece '" + p + "' under the finished food '" + n + "'" + where(r) +
                              when);
                });
            });
    }

    std::set<std::string> faults;
    cook::cut::CutIngredient* _lastFood = nullptr;
    bool _lastShown = false, _bladeFresh = false;
    int _showings = 0, _framesShown = 0;
};

TEST_P(CutLookTest, NothingOfTheLastFoodAndEverythingOnTheBoard) {
    start({"A_1"});
    int total = static_cast<int>(data.menus[0].foods.size()), done = 0;
    for (int s = 0; s < 400 && done < total; ++s) {
        wait(1);
        if (auto bar = cook::ProgressObj::current()) done = bar->done();
        ASSERT_EQ(result.rfind("fail", 0), std::string::npos) << result;
    }
    EXPECT_EQ(done, total);
    EXPECT_GE(_showings, total);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(EveryCuttingStep, CutLookTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return i.param.step + "_menu" + std::to_string(i.param.menu);
                         });

class CutPictureTest : public ShellFixture {};

// Once its four berries are swiped off, the blueberry sprig's last picture is the berries alone:
// no bare stem left lying across them like a stray stick.
TEST_F(CutPictureTest, APickedSprigLeavesOnlyItsBerriesOnTheBoard) {
    auto atlas = Assets::getAtlasCut();
    const auto frames = atlas->getFrames("blueberry");
    ASSERT_EQ(frames.size(), 5u);
    int opaque = 0, other = 0;
    ASSERT_TRUE(pixels::eachPixel(*atlas, frames.back(), [&](float, float, uint32_t rgba) {
        if ((rgba & 0xff) <= 128) return;
        ++opaque;
        const int r = static_cast<int>(rgba >> 24), b = static_cast<int>((rgba >> 8) & 0xff);
        if (r > b + 20) ++other;
    }));
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(other, 0) << "pixels of something else than berries";
}

// The boiled egg the board cuts falls in two rounded halves: every row of each half's paint is
// one run, so no corner stands up from it as a point (two points with a notch between them
// read as a bow).
TEST_F(CutPictureTest, TheCutEggsHalvesAreRoundWithoutPoints) {
    auto atlas = Assets::getAtlasCut();
    const auto& f = atlas->getFrame("pEgg0000");
    const int w = static_cast<int>(f.width()), h = static_cast<int>(f.height());
    pixels::FramePixels px(*atlas, f);
    for (int half = 0; half < 2; ++half) {
        const int x0 = half * w / 2, x1 = x0 + w / 2;
        int rows = 0;
        for (int y = 0; y < h; ++y) {
            int runs = 0;
            bool in = false;
            for (int x = x0; x < x1; ++x) {
                const bool on = px.alphaAt({static_cast<float>(x), static_cast<float>(y)}) > 128;
                if (on && !in) ++runs;
                in = on;
            }
            if (runs > 0) ++rows;
            EXPECT_LE(runs, 1) << "half " << half << " row " << y;
        }
        EXPECT_GT(rows, h / 2) << "half " << half;
    }
}

}  // namespace game::testing

namespace game::testing {

namespace {
constexpr double PI = 3.14159265358979323846;

// A pixel's hue in degrees and its saturation (0..1), from 0xRRGGBBAA.
std::pair<float, float> hueSat(uint32_t rgba) {
    const float r = static_cast<float>(rgba >> 24), g = static_cast<float>(rgba >> 16 & 0xff),
                b = static_cast<float>(rgba >> 8 & 0xff);
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    if (hi <= 0 || d <= 0) return {0.f, 0.f};
    float h = hi == r ? (g - b) / d : hi == g ? 2 + (b - r) / d : 4 + (r - g) / d;
    h *= 60;
    if (h < 0) h += 360;
    return {h, d / hi};
}
}  // namespace

// The shrimp's head twisted off on the board is a shrimp's head, not a grey tag: most of its
// paint has the hue of the body it came off, coloured (not a pale grey), and it has a dark eye.
TEST_F(CutPictureTest, TheShrimpsHeadIsTheBodysColourWithAnEye) {
    auto atlas = Assets::getAtlasCut();
    double hx = 0, hy = 0;  // the body's mean hue, as a direction
    ASSERT_TRUE(pixels::eachPixel(*atlas, atlas->getFrame("shrimpBT0000"),
                                  [&](float, float, uint32_t rgba) {
                                      if ((rgba & 0xff) <= 128) return;
                                      const auto [h, s] = hueSat(rgba);
                                      hx += s * std::cos(h * PI / 180);
                                      hy += s * std::sin(h * PI / 180);
                                  }));
    const double body = std::atan2(hy, hx) * 180 / PI;
    int opaque = 0, bodyHued = 0, dark = 0;
    ASSERT_TRUE(pixels::eachPixel(
        *atlas, atlas->getFrame("shrimpBH0000"), [&](float, float, uint32_t rgba) {
            if ((rgba & 0xff) <= 128) return;
            ++opaque;
            const auto [h, s] = hueSat(rgba);
            const double off = std::remainder(h - body, 360.0);
            bodyHued += std::abs(off) <= 20 && s >= 0.2f;
            dark += std::max({rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff}) < 60;
        }));
    ASSERT_GT(opaque, 0);
    EXPECT_GE(bodyHued, opaque * 6 / 10)
        << bodyHued << " of " << opaque << " px of the head have the body's hue (" << body
        << " degrees)";
    EXPECT_GE(dark, 20) << "no eye";
}

}  // namespace game::testing
