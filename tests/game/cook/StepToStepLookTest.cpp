// What one step makes is what the next one shows: a food keeps its shape, its colour and its
// marks from the step that cooks or cuts it to the steps that lay it on the dish. Read from the
// pixels the art build drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

namespace {

using Atlas = std::shared_ptr<engine::render::TextureAtlas>;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// The mean colour of a frame's opaque pixels.
Rgb meanColour(const engine::render::TextureAtlas& atlas, const std::string& name) {
    Rgb sum;
    int n = 0;
    pixels::eachPixel(atlas, atlas.getFrame(name), [&](float, float, uint32_t rgba) {
        if ((rgba & 0xff) <= 192) return;
        sum.r += rgba >> 24, sum.g += (rgba >> 16) & 0xff, sum.b += (rgba >> 8) & 0xff;
        ++n;
    });
    EXPECT_GT(n, 0) << name;
    if (n) sum = {sum.r / n, sum.g / n, sum.b / n};
    return sum;
}

// A frame's opaque pixels as a grid of rows.
struct Mask {
    int w = 0, h = 0;
    std::vector<bool> on;
    Mask(const engine::render::TextureAtlas& atlas, const std::string& name) {
        const auto& f = atlas.getFrame(name);
        w = static_cast<int>(f.width()), h = static_cast<int>(f.height());
        on.assign(static_cast<size_t>(w * h), false);
        pixels::eachPixel(atlas, f, [&](float x, float y, uint32_t rgba) {
            if ((rgba & 0xff) > 128 && x >= 0 && y >= 0 && x < w && y < h)
                on[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = true;
        });
    }
    bool at(int x, int y) const { return on[static_cast<size_t>(y * w + x)]; }
    int rowWidth(int y) const {
        int l = w, r = -1;
        for (int x = 0; x < w; ++x)
            if (at(x, y)) l = std::min(l, x), r = std::max(r, x);
        return r < l ? 0 : r - l + 1;
    }
    // The first painted row of each column (-1 where the column is empty).
    std::vector<int> tops() const {
        std::vector<int> out(static_cast<size_t>(w), -1);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (at(x, y)) {
                    out[static_cast<size_t>(x)] = y;
                    break;
                }
        return out;
    }
};

// The separate blobs of a frame's opaque pixels (4-connected), as boxes.
std::vector<engine::Rect> blobs(const Mask& m) {
    std::vector<int> seen(m.on.size(), 0);
    std::vector<engine::Rect> out;
    for (int y0 = 0; y0 < m.h; ++y0)
        for (int x0 = 0; x0 < m.w; ++x0) {
            if (!m.at(x0, y0) || seen[static_cast<size_t>(y0 * m.w + x0)]) continue;
            int l = x0, r = x0, t = y0, b = y0;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            seen[static_cast<size_t>(y0 * m.w + x0)] = 1;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h || !m.at(nx, ny)) continue;
                    int& s = seen[static_cast<size_t>(ny * m.w + nx)];
                    if (!s) s = 1, todo.push_back({nx, ny});
                }
            }
            // Specks of a few px (a stray dot) are no piece.
            if ((r - l + 1) * (b - t + 1) >= 64)
                out.push_back({static_cast<float>(l), static_cast<float>(t),
                               static_cast<float>(r - l + 1), static_cast<float>(b - t + 1)});
        }
    return out;
}

}  // namespace

class StepToStepLookTest : public ShellFixture {};

// The bun the griddle toasts is the bun on the burger: its top is a domed crown, curved over
// the top and rounded at the base's corners (not a flat-topped trapezoid), and both halves wear
// the toasted halves' colours, not the raw bun's.
TEST_F(StepToStepLookTest, TheBurgersBunIsTheBunTheGriddleToasted) {
    auto atlas = Assets::getAtlasCook(4);
    const Mask top(*atlas, "breadT0000");
    const auto tops = top.tops();
    int painted = 0, highest = top.h, atTheTop = 0, widest = 0, base = -1;
    for (int t : tops)
        if (t >= 0) ++painted, highest = std::min(highest, t);
    for (int t : tops) atTheTop += t >= 0 && t <= highest + 1;
    for (int y = 0; y < top.h; ++y) {
        widest = std::max(widest, top.rowWidth(y));
        if (top.rowWidth(y) > 0) base = y;
    }
    ASSERT_GT(painted, 0);
    EXPECT_LT(atTheTop, painted / 4)
        << "the crown is flat over " << atTheTop << " of " << painted << " columns";
    EXPECT_LT(top.rowWidth(base), widest * 19 / 20) << "the base's corners are square";

    struct Half {
        const char *burger, *raw, *toasted;
    };
    for (const Half& h : {Half{"breadT0000", "frySqMat00000", "frySqMat00001"},
                          Half{"breadB0000", "frySqMat10000", "frySqMat10001"}}) {
        const Rgb plated = meanColour(*atlas, h.burger);
        EXPECT_LT(distance(plated, meanColour(*atlas, h.toasted)),
                  distance(plated, meanColour(*atlas, h.raw)))
            << h.burger << " is nearer the raw bun than the toasted one";
    }
}

// A halved strawberry is still a strawberry: the board's halves, the cake's and the blender's
// (which takes the halves, not a whole berry with its calyx) show the seeds on their red skin
// round a pale heart, instead of plain red shields that read as gems.
TEST_F(StepToStepLookTest, AHalvedStrawberryShowsItsSeedsRoundAPaleHeart) {
    struct Case {
        Atlas atlas;
        const char* frame;
    };
    const Case cases[] = {{Assets::getAtlasCut(), "strawberryH0000"},
                          {Assets::getAtlasCook(9), "mat10000"},
                          {Assets::getAtlasCook(8), "mixerStrawberry0000"}};
    for (const auto& c : cases) {
        int seeds = 0, heart = 0;
        ASSERT_TRUE(pixels::eachPixel(*c.atlas, c.atlas->getFrame(c.frame),
                                      [&](float, float, uint32_t rgba) {
                                          if ((rgba & 0xff) <= 192) return;
                                          const int r = static_cast<int>(rgba >> 24),
                                                    g = static_cast<int>((rgba >> 16) & 0xff),
                                                    b = static_cast<int>((rgba >> 8) & 0xff);
                                          seeds += r > 220 && g > 200 && b < 190 && r - b > 60;
                                          heart += r > 245 && g > 225 && b > 225 && r - g < 20;
                                      }));
        EXPECT_GE(seeds, 20) << c.frame << ": no seeds";
        EXPECT_GE(heart, 20) << c.frame << ": no pale heart";
    }
}

// The tap that takes a cherry's stem off shows: before it the cherry carries its green stem and
// leaf, after it nothing green is left by the cherry (no stem lying beside it as if untouched),
// nor by the cherries carried to the pie's pot and lying in it.
TEST_F(StepToStepLookTest, ACherryTappedFreeOfItsStemShowsNoStem) {
    auto green = [](const Atlas& atlas, const engine::render::Frame& f) {
        int n = 0;
        pixels::eachPixel(*atlas, f, [&](float, float, uint32_t rgba) {
            if ((rgba & 0xff) <= 128) return;
            const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xff),
                      b = static_cast<int>((rgba >> 8) & 0xff);
            n += g > r + 30 && g > b + 20;
        });
        return n;
    };
    auto atlas = Assets::getAtlasCut();
    const auto frames = atlas->getFrames("cherry");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(green(atlas, frames[0]), 100) << "the whole cherry has no stem";
    EXPECT_EQ(green(atlas, frames[1]), 0) << "the stem is still there after the tap";
    // and the cherries the board freed of their stems reach the pie's pot without them
    auto pie = Assets::getAtlasCook(11);
    for (const auto& name : {pie->getFrames("potMat1").at(0).name, std::string("potCherry0000")})
        EXPECT_EQ(green(pie, pie->getFrame(name)), 0)
            << name << " shows the stems the board took off";
}

// What is left of the pineapple once its cubes are cut is its crown end: green leaves on a thin
// slice, not a bare brown oval with dark marks that reads as a face or a coin.
TEST_F(StepToStepLookTest, ThePineapplesEndLeftOnTheBoardIsItsCrown) {
    auto atlas = Assets::getAtlasCut();
    int leaves = 0;
    ASSERT_TRUE(pixels::eachPixel(
        *atlas, atlas->getFrame("pineappleC0000"), [&](float, float, uint32_t rgba) {
            if ((rgba & 0xff) <= 128) return;
            const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xff),
                      b = static_cast<int>((rgba >> 8) & 0xff);
            leaves += g > r + 30 && g > b + 20;
        }));
    EXPECT_GT(leaves, 200) << "no crown on the end";
}

// The meat floured and dipped in egg comes to the crumbs in its coat: the tray's and the egg
// bowl's dipped pictures of every menu are mostly the pale coat (every channel light), not the
// raw meat's pink under a yellow wash.
TEST_F(StepToStepLookTest, TheDippedMeatComesToTheCrumbsInItsCoat) {
    auto atlas = Assets::getAtlasCook(7);
    for (int m = 0; m < 4; ++m)
        for (const std::string clip : {"trayMat", "bowlMat"}) {
            const auto frames = atlas->getFrames(clip + std::to_string(m));
            ASSERT_GE(frames.size(), 2u) << clip << m;
            int all = 0, pale = 0;
            pixels::eachPixel(*atlas, frames[1], [&](float, float, uint32_t rgba) {
                if ((rgba & 0xff) <= 192) return;
                ++all;
                const uint32_t low =
                    std::min({rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff});
                pale += low >= 160;
            });
            ASSERT_GT(all, 0);
            EXPECT_GE(pale, all * 6 / 10)
                << clip << m << ": only " << pale << " of " << all << " pixels are the coat";
        }
}

// The cupcake's decoration pieces are no second cherry: none is a plain round (as wide as tall,
// filling the oval its box holds) like the cherry laid on the cream.
TEST_F(StepToStepLookTest, NoCupcakeDecorationIsARoundLikeItsCherry) {
    auto atlas = Assets::getAtlasCook(2);
    auto round = [&](const std::string& name) {
        const Mask m(*atlas, name);
        int l = m.w, r = -1, t = m.h, b = -1, n = 0;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (m.at(x, y))
                    l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y),
                    ++n;
        if (r < l) return false;
        const double w = r - l + 1, h = b - t + 1, fill = n / (w * h);
        return w / h > 0.85 && w / h < 1.18 && fill > 0.72 && fill < 0.84;
    };
    ASSERT_TRUE(round("fruits0000")) << "the cherry itself should read as a round";
    for (int n = 0; n < 33; ++n) {
        const std::string name = "mat" + std::to_string(n) + "0000";
        EXPECT_FALSE(round(name)) << name << " is a round like the cherry";
    }
}

// What the board cut or peeled is what the next vessel cooks, and what a vessel cooks before the
// board is what the board gets: the pie's peeled pumpkin goes into the steamer and back onto the
// board as the same orange disc (not a heap of wedges), the cake's sweet potato slices go into
// the oven as the same pale rounds in their skin (not whole purple potatoes), and the sweet
// potato steamed before the board cuts it is the board's long potato. Every picture keeps the
// board's outline; the ones the board shows again, or that are not cooked yet, keep its colour
// too (the roasted slice may brown).
TEST_F(StepToStepLookTest, WhatTheBoardCutGoesIntoTheNextVesselUnchanged) {
    struct Case {
        const char* what;
        Atlas vessel;
        std::string frame;
        const char* board;
        bool sameColour;
    };
    auto cake = Assets::getAtlasCook(9);
    const Case cases[] = {
        {"the steamed pumpkin", Assets::getAtlasCook(11), "steamPumpkin0000", "pumpkinBF0000",
         true},
        {"the raw slice in the oven", cake, cake->getFrames("boardSPotato").at(0).name,
         "pSPotato0000", true},
        {"the roasted slice", cake, cake->getFrames("boardSPotato").at(1).name, "pSPotato0000",
         false},
        // steamed before the board cuts it: the board's whole potato
        {"the steamed sweet potato", cake, "steamPotato0000", "sPotato0000", true},
    };
    auto cut = Assets::getAtlasCut();
    for (const auto& c : cases) {
        const auto a = pixels::opaqueBox(*c.vessel, c.vessel->getFrame(c.frame));
        const auto b = pixels::opaqueBox(*cut, cut->getFrame(c.board));
        ASSERT_GT(a.height, 0) << c.what;
        ASSERT_GT(b.height, 0) << c.board;
        const double cooked = a.width / a.height, cutShape = b.width / b.height;
        EXPECT_NEAR(cooked, cutShape, cutShape * 0.2)
            << c.what << " is " << a.width << " x " << a.height << ", the board's " << b.width
            << " x " << b.height;
        if (!c.sameColour) continue;
        EXPECT_LT(distance(meanColour(*c.vessel, c.frame), meanColour(*cut, c.board)), 60)
            << c.what << " is far from the colour of " << c.board;
    }
}

// A food cooked whole before the board cuts it shows no cut face yet: the cake's sweet potato,
// steamed and carried out before the board slices it, is all skin (not a row of halves already
// cut open to their yellow flesh).
TEST_F(StepToStepLookTest, WhatIsCookedWholeShowsNoCutFace) {
    auto cake = Assets::getAtlasCook(9);
    const std::pair<const char*, std::string> cases[] = {
        {"the steamed sweet potato", "steamPotato0000"},
        {"the sweet potato carried in and out", cake->getFrames("steamMat0").at(0).name},
    };
    for (const auto& [what, frame] : cases) {
        int flesh = 0, all = 0;
        pixels::eachPixel(*cake, cake->getFrame(frame), [&](float, float, uint32_t p) {
            if ((p & 0xff) <= 192) return;
            const unsigned r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
            ++all;
            // the yellow of a cut sweet potato's flesh
            if (r > 200 && g > 140 && b < 140) ++flesh;
        });
        ASSERT_GT(all, 0) << what;
        EXPECT_LT(flesh, all / 50) << what << " shows a cut face: " << flesh << " of " << all;
    }
}

// A look that fades in over what is already in the wok keeps it in sight: the boiled seafood
// soup, poured over the cabbage, shrimp and mushroom, shows each of them in it (not a plain red
// pool that swallows every piece), and the fried rice stirred from the rice, carrot and shrimp
// still shows the carrot and the shrimp (not peas that never went in), in the wok and on the
// plate.
TEST_F(StepToStepLookTest, WhatACookedLookCoversStaysInSight) {
    struct Case {
        const char* what;
        Atlas atlas;
        std::string broth;               // the opaque look it ends in
        std::vector<std::string> under;  // the pieces it fades in over
    };
    auto chinese = Assets::getAtlasCook(10);
    const Case cases[] = {
        {"the boiled seafood soup",
         chinese,
         chinese->getFrames("panJjamppong").at(1).name,
         {"panCabbage0000", "panShrimp0000", "panMushroom20000"}},
        {"the fried rice", chinese, "panFriedRice0000", {"panCarrot30000", "panShrimp20000"}},
        // and so does the same rice carried to the plate and in its bowl there
        {"the fried rice carried", chinese, "dishMat50000", {"panCarrot30000", "panShrimp20000"}},
        {"the fried rice in its bowl",
         chinese,
         chinese->getFrames("dishFood3").at(0).name,
         {"panCarrot30000", "panShrimp20000"}},
    };
    for (const auto& c : cases) {
        std::vector<Rgb> broth;
        pixels::eachPixel(*c.atlas, c.atlas->getFrame(c.broth), [&](float, float, uint32_t p) {
            if ((p & 0xff) > 192)
                broth.push_back(
                    {double(p >> 24), double((p >> 16) & 0xff), double((p >> 8) & 0xff)});
        });
        ASSERT_FALSE(broth.empty()) << c.what;
        for (const auto& piece : c.under) {
            // the piece's own colour: the most common one among its opaque pixels (its fill,
            // not the outline and shading a mean would mix in)
            std::map<int, std::pair<int, Rgb>> bins;
            pixels::eachPixel(*c.atlas, c.atlas->getFrame(piece), [&](float, float, uint32_t p) {
                if ((p & 0xff) <= 192) return;
                const int r = int(p >> 24), g = int((p >> 16) & 0xff), b = int((p >> 8) & 0xff);
                auto& [n, sum] = bins[(r / 16) * 256 + (g / 16) * 16 + b / 16];
                ++n, sum.r += r, sum.g += g, sum.b += b;
            });
            ASSERT_FALSE(bins.empty()) << piece;
            const auto& [n, sum] = std::max_element(bins.begin(), bins.end(), [](auto& a, auto& b) {
                                       return a.second.first < b.second.first;
                                   })->second;
            const Rgb colour{sum.r / n, sum.g / n, sum.b / n};
            const auto near = std::count_if(broth.begin(), broth.end(),
                                            [&](const Rgb& p) { return distance(p, colour) < 30; });
            EXPECT_GT(near, static_cast<long>(broth.size() / 100))
                << c.what << " hides " << piece << ": " << near << " of " << broth.size()
                << " px near its colour";
        }
    }
}

// The pumpkin the board scored goes into the blender as its quarters: the blender's pumpkin shows
// the pale rings of the board's disc, not plain orange cubes.
TEST_F(StepToStepLookTest, TheBlendersPumpkinIsTheScoredDiscsQuarters) {
    auto rings = [](const Atlas& atlas, const std::string& name) {
        int n = 0;
        pixels::eachPixel(*atlas, atlas->getFrame(name), [&](float, float, uint32_t rgba) {
            if ((rgba & 0xff) <= 192) return;
            const Rgb c{static_cast<double>(rgba >> 24), static_cast<double>((rgba >> 16) & 0xff),
                        static_cast<double>((rgba >> 8) & 0xff)};
            n += distance(c, Rgb{0xf8, 0xc0, 0x60}) < 18;
        });
        return n;
    };
    ASSERT_GE(rings(Assets::getAtlasCut(), "pumpkinBF0000"), 40) << "the board's disc has no rings";
    EXPECT_GE(rings(Assets::getAtlasCook(11), "blenderMat00000"), 40)
        << "the blender's pumpkin shows none of the board's rings";
}

// The cheese roll's side on its plate is the onion mix its bowl stirred with the egg the board
// cut: the cucumber's green and the boiled egg's yolk show in it, before and after the sauce
// (yellow halves of some other fruit would read as eggs that changed between the steps).
TEST_F(StepToStepLookTest, TheCheeseRollsSideIsItsOnionMixWithTheBoardsEgg) {
    auto atlas = Assets::getAtlasCook(7);
    std::vector<engine::render::Frame> frames = atlas->getFrames("dishMat4_4");
    frames.push_back(atlas->getFrame("dishMat80000"));
    for (const auto& f : frames) {
        int green = 0, yolk = 0;
        pixels::eachPixel(*atlas, f, [&](float, float, uint32_t rgba) {
            if ((rgba & 0xff) <= 192) return;
            const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xff),
                      b = static_cast<int>((rgba >> 8) & 0xff);
            green += g > r + 30 && g > b + 40;
            yolk += r > 230 && g > 150 && g < 210 && b < 80;
        });
        EXPECT_GE(green, 30) << f.name << ": no cucumber";
        EXPECT_GE(yolk, 30) << f.name << ": no egg yolk";
    }
}

// The cutting board's light is a thin streak along its edge: no round pale patch that reads as
// a plate under the food cut on it.
TEST_F(StepToStepLookTest, TheCuttingBoardsShineIsAStreakNotAPlate) {
    auto atlas = Assets::getAtlasCut();
    const auto& f = atlas->getFrame("cuttingBoard0000");
    double sum = 0;
    int n = 0;
    auto lightness = [](uint32_t rgba) {
        return static_cast<double>((rgba >> 24) + ((rgba >> 16) & 0xff) + ((rgba >> 8) & 0xff));
    };
    pixels::eachPixel(*atlas, f, [&](float, float, uint32_t rgba) {
        if ((rgba & 0xff) <= 192) return;
        sum += lightness(rgba);
        ++n;
    });
    ASSERT_GT(n, 0);
    const double mean = sum / n;
    float top = 1e9f, bottom = -1;
    pixels::eachPixel(*atlas, f, [&](float, float y, uint32_t rgba) {
        if ((rgba & 0xff) <= 192 || lightness(rgba) < mean + 60) return;
        top = std::min(top, y), bottom = std::max(bottom, y);
    });
    EXPECT_LE(bottom - top, 12.f) << "a pale patch " << bottom - top << " px tall";
}

}  // namespace game::testing

namespace game::testing {

// What a step cuts or threads is what the next step shows: the same number of pieces, each of
// the made piece's proportions (round slices stay round, a standing skewer stays a skewer, a
// chunk stays a chunk instead of turning into a strip).
TEST_F(StepToStepLookTest, PiecesKeepTheirCountAndShapeIntoTheNextStep) {
    struct Case {
        const char* what;
        Atlas madeAtlas;
        const char* made;  // one piece as the step that makes it shows it (or none)
        Atlas shownAtlas;
        const char* shown;  // the next step's picture of them
        int count;          // pieces the making step leaves
    };
    const Case cases[] = {
        // the board cuts seven rounds off the sausage, the plate shows them
        {"sausage rounds", Assets::getAtlasCut(), "pSundae0000", Assets::getAtlasCook(5),
         "dishSundae0000", 7},
        // two skewers threaded on the board, then boiled in the pot
        {"skewers", Assets::getAtlasCook(5), "stickOden00000", Assets::getAtlasCook(5),
         "potOden0000", 2},
        // a chicken chunk off the board, raw and browned in the pan
        {"raw chicken", Assets::getAtlasCut(), "pChicken0000", Assets::getAtlasCook(3),
         "frypanMat00000", 1},
        {"browned chicken", Assets::getAtlasCut(), "pChicken0000", Assets::getAtlasCook(3),
         "frypanMat00001", 1},
        // the board halves the strawberry and cuts its calyx off, the cupcake is topped with both
        {"strawberry halves", Assets::getAtlasCut(), "strawberryH0000", Assets::getAtlasCook(2),
         "fruits0005", 2},
        // one sweet potato steamed whole, then cut on the board
        {"the steamed sweet potato", Assets::getAtlasCut(), "sPotato0000", Assets::getAtlasCook(9),
         "steamPotato0000", 1},
        // the board cuts the pork into five chunks, the bowl batters them
        {"meat chunks", Assets::getAtlasCut(), "pMeat0000", Assets::getAtlasCook(10),
         "bowlMeat0000", 5},
        // the board cuts six wedges off the apple, each on its peel, and the pot cooks them
        {"apple wedges", Assets::getAtlasCut(), "pApple0000", Assets::getAtlasCook(11),
         "potApple0000", 6},
        // the board cuts the lemon into seven little wedges, the pie's pot takes them
        {"lemon wedges", Assets::getAtlasCut(), "cLemon0000", Assets::getAtlasCook(11),
         "potLemon0000", 7},
        // five pieces dipped in the batter (pieces of many shapes), then fried and plated
        {"fried pieces", nullptr, nullptr, Assets::getAtlasCook(5), "dishFriedFood0000", 5},
    };
    for (const Case& c : cases) {
        const auto shown = blobs(Mask(*c.shownAtlas, c.shown));
        EXPECT_EQ(static_cast<int>(shown.size()), c.count) << c.what << ": pieces shown";
        if (!c.made) continue;
        const auto made = blobs(Mask(*c.madeAtlas, c.made));
        ASSERT_FALSE(made.empty()) << c.what;
        const float aspect = made[0].width / made[0].height;
        for (const auto& b : shown) {
            const float ratio = (b.width / b.height) / aspect;
            EXPECT_TRUE(ratio > 1 / 1.3f && ratio < 1.3f)
                << c.what << ": a piece of " << b.width << " x " << b.height
                << " where the made one is " << made[0].width << " x " << made[0].height;
        }
    }
}

// A heap of pieces is a heap of the pieces the board cut: the carrot the board cuts into rounds
// goes into the fried rice's wok as rounds (most pieces fill their box as a disc does), not as
// cubes.
TEST_F(StepToStepLookTest, AHeapIsMadeOfTheBoardsPieces) {
    auto fill = [](const Mask& m, const engine::Rect& b) {
        int n = 0;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.width); ++x)
                n += m.at(x, y);
        return n / (b.width * b.height);
    };
    struct Case {
        const char* what;
        const char* made;  // one piece as the board cuts it
        Atlas atlas;
        std::string heap;
    };
    auto chinese = Assets::getAtlasCook(10);
    const Case cases[] = {
        {"the carrot in the fried rice's wok", "pCarrot0000", chinese, "panCarrot30000"},
    };
    auto cut = Assets::getAtlasCut();
    for (const auto& c : cases) {
        const Mask made(*cut, c.made);
        const auto one = blobs(made);
        ASSERT_EQ(one.size(), 1u) << c.made;
        const float want = fill(made, one[0]);
        const Mask heap(*c.atlas, c.heap);
        std::vector<float> fills;
        for (const auto& b : blobs(heap))
            if (b.width / b.height > 0.8f && b.width / b.height < 1.25f)
                fills.push_back(fill(heap, b));
        ASSERT_FALSE(fills.empty()) << c.what << ": no piece stands alone";
        std::nth_element(fills.begin(), fills.begin() + fills.size() / 2, fills.end());
        EXPECT_NEAR(fills[fills.size() / 2], want, 0.07)
            << c.what << ": its pieces fill their boxes unlike the board's " << c.made;
    }
}

}  // namespace game::testing
