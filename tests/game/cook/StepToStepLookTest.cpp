// What one step makes is what the next one shows: a food keeps its shape, its colour and its
// marks from the step that cooks or cuts it to the steps that lay it on the dish. Read from the
// pixels the art build drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/cook/Recipe_A/RecipeA_11.h"
#include "game/cook/Recipe_J/RecipeJ_13.h"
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

// A piece's own colour: the most common one among its opaque pixels (its fill, not the outline
// and shading a mean would mix in).
Rgb ownColour(const engine::render::TextureAtlas& atlas, const std::string& name) {
    std::map<int, std::pair<int, Rgb>> bins;
    pixels::eachPixel(atlas, atlas.getFrame(name), [&](float, float, uint32_t p) {
        if ((p & 0xff) <= 192) return;
        const int r = int(p >> 24), g = int((p >> 16) & 0xff), b = int((p >> 8) & 0xff);
        auto& [n, sum] = bins[(r / 16) * 256 + (g / 16) * 16 + b / 16];
        ++n, sum.r += r, sum.g += g, sum.b += b;
    });
    EXPECT_FALSE(bins.empty()) << name;
    if (bins.empty()) return {};
    const auto& [n, sum] = std::max_element(bins.begin(), bins.end(), [](auto& a, auto& b) {
                               return a.second.first < b.second.first;
                           })->second;
    return {sum.r / n, sum.g / n, sum.b / n};
}

// A frame's opaque pixels as a grid of rows.
struct Mask {
    int w = 0, h = 0;
    std::vector<bool> on;
    Mask(const engine::render::TextureAtlas& atlas, const std::string& name)
        : Mask(atlas, name, [](uint32_t rgba) { return (rgba & 0xff) > 128; }) {}
    // Only the pixels `keep` accepts.
    template <class Keep>
    Mask(const engine::render::TextureAtlas& atlas, const std::string& name, Keep keep) {
        const auto& f = atlas.getFrame(name);
        w = static_cast<int>(f.width()), h = static_cast<int>(f.height());
        on.assign(static_cast<size_t>(w * h), false);
        pixels::eachPixel(atlas, f, [&](float x, float y, uint32_t rgba) {
            if (keep(rgba) && x >= 0 && y >= 0 && x < w && y < h)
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

// The clear pixels a frame's paint closes in (not reachable from its edge): the hole of a ring.
int enclosedClear(const Mask& m) {
    std::vector<char> out(m.on.size(), 0);
    std::vector<std::pair<int, int>> todo;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= m.w || y >= m.h || m.at(x, y)) return;
        char& o = out[static_cast<size_t>(y * m.w + x)];
        if (!o) o = 1, todo.push_back({x, y});
    };
    for (int x = 0; x < m.w; ++x) reach(x, 0), reach(x, m.h - 1);
    for (int y = 0; y < m.h; ++y) reach(0, y), reach(m.w - 1, y);
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
    }
    int n = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) n += !m.at(x, y) && !out[static_cast<size_t>(y * m.w + x)];
    return n;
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
    auto sushi = Assets::getAtlasCook(6);
    const Case cases[] = {
        {"the steamed pumpkin", Assets::getAtlasCook(11), "steamPumpkin0000", "pumpkinBF0000",
         true},
        {"the raw slice in the oven", cake, cake->getFrames("boardSPotato").at(0).name,
         "pSPotato0000", true},
        {"the roasted slice", cake, cake->getFrames("boardSPotato").at(1).name, "pSPotato0000",
         false},
        // steamed before the board cuts it: the board's whole potato
        {"the steamed sweet potato", cake, "steamPotato0000", "sPotato0000", true},
        // the sushi's beef, sliced off its red block, goes raw into the pan
        {"the raw beef slice in the pan", sushi, sushi->getFrames("roastMat1").at(0).name,
         "pMeat20000", true},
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
// plate. The rice laid over the scrambled egg, before it is all stirred, lets the egg show.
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
        // the rice goes in over the scrambled egg, which it is then fried with
        {"the rice laid on the egg",
         chinese,
         "panRice0000",
         {chinese->getFrames("panEgg").back().name}},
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
            const Rgb colour = ownColour(*c.atlas, piece);
            const auto near = std::count_if(broth.begin(), broth.end(),
                                            [&](const Rgb& p) { return distance(p, colour) < 30; });
            EXPECT_GT(near, static_cast<long>(broth.size() / 100))
                << c.what << " hides " << piece << ": " << near << " of " << broth.size()
                << " px near its colour";
        }
    }
}

// The seafood soup boils over the wok's cabbage, shrimps and mushrooms: the boiled soup shows
// each of them as many as went in and where each lay (its layer's place less the soup's), not
// a few stand-ins elsewhere, so nothing jumps or goes missing as the broth boils. The soup
// floats them cabbage first, then the shrimps, the mushrooms on top; what a later one covers
// is not asked of an earlier one.
TEST_F(StepToStepLookTest, TheBoiledSoupKeepsThePiecesWhereTheyLay) {
    struct Layer {
        const char* frame;
        float y;  // its place on the stage, x 240 like the soup's
    };
    constexpr float SOUP_Y = 505;
    const Layer layers[] = {
        {"panCabbage0000", 510}, {"panShrimp0000", 490}, {"panMushroom20000", 500}};
    auto chinese = Assets::getAtlasCook(10);
    const pixels::FramePixels soup(*chinese, chinese->getFrames("panJjamppong").at(1));
    std::vector<pixels::FramePixels> pics;
    for (const auto& l : layers) pics.emplace_back(*chinese, chinese->getFrame(l.frame));
    // A layer's pixel at a point of the soup's frame.
    auto at = [&](size_t k, float x, float y) { return pics[k].at({x, y - layers[k].y + SOUP_Y}); };
    for (size_t k = 0; k < pics.size(); ++k) {
        int all = 0, kept = 0;
        for (int y = 0; y < soup.h; ++y)
            for (int x = 0; x < soup.w; ++x) {
                const float fx = float(x), fy = float(y);
                const uint32_t p = at(k, fx, fy);
                if ((p & 0xff) <= 192) continue;
                bool covered = false;
                for (size_t o = k + 1; o < pics.size(); ++o)
                    covered = covered || (at(o, fx, fy) & 0xff) > 64;
                if (covered) continue;
                ++all;
                const uint32_t q = soup.at({fx, fy});
                kept += (q & 0xff) > 192 && pixels::colourDistance(p, q) < 40;
            }
        ASSERT_GT(all, 0) << layers[k].frame;
        EXPECT_GE(kept, all * 8 / 10)
            << "the boiled soup shows " << kept << " of " << all << " px of " << layers[k].frame;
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

// The board scores the pie's pumpkin with a mark down its middle and one across 20 px under the
// top of its picture (each mark placed by its picture's corner: (w / 2, 0) and (0, 20)); the
// blender takes the four pieces those marks cut off, each as large as the board drew it, and
// lying as it was cut, so matched piece to piece by where it lies (the jar shows them unscaled).
TEST_F(StepToStepLookTest, TheBlendersPumpkinPiecesKeepTheBoardsSize) {
    auto cut = Assets::getAtlasCut();
    const auto& disc = cut->getFrame("pumpkinBF0000");
    const auto down = pixels::opaqueBox(*cut, cut->getFrame("pumpkinLineH0000"));
    const auto across = pixels::opaqueBox(*cut, cut->getFrame("pumpkinLineW0000"));
    const float sx = disc.width() / 2 + down.x + down.width / 2;
    const float sy = 20 + across.y + across.height / 2;
    // The disc's opaque pixels on each side of the two marks: top left, top right, bottom left,
    // bottom right.
    std::array<engine::Rect, 4> board;
    std::array<bool, 4> any{};
    pixels::eachPixel(*cut, disc, [&](float x, float y, uint32_t rgba) {
        if ((rgba & 0xff) <= 128) return;
        const size_t k = (y >= sy ? 2 : 0) + (x >= sx ? 1 : 0);
        const engine::Rect p{x, y, 1, 1};
        board[k] = any[k] ? board[k].united(p) : p;
        any[k] = true;
    });
    ASSERT_TRUE(any[0] && any[1] && any[2] && any[3]) << "the marks cross outside the disc";
    auto shown = blobs(Mask(*Assets::getAtlasCook(11), "blenderMat00000"));
    ASSERT_EQ(shown.size(), 4u) << "pieces in the blender";
    // Top row first, each row from the left.
    std::sort(shown.begin(), shown.end(), [](const engine::Rect& a, const engine::Rect& b) {
        const float ay = a.y + a.height / 2, by = b.y + b.height / 2;
        if (std::abs(ay - by) > 20) return ay < by;
        return a.x < b.x;
    });
    const char* names[] = {"top left", "top right", "bottom left", "bottom right"};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(shown[k].width / board[k].width, 1, 0.1)
            << names[k] << ": " << shown[k].width << " px wide, the board's " << board[k].width;
        EXPECT_NEAR(shown[k].height / board[k].height, 1, 0.1)
            << names[k] << ": " << shown[k].height << " px tall, the board's " << board[k].height;
    }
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
// chunk stays a chunk instead of turning into a strip), solid where it was solid (a small cut
// piece does not become a ring).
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
        // the fryer's eight battered pieces, lifted out together and carried to the plate
        {"fried pork", Assets::getAtlasCook(10), "panFMeat0001", Assets::getAtlasCook(10),
         "dishMat40000", 8},
        // the board cuts six wedges off the apple, each on its peel, and the pot cooks them
        {"apple wedges", Assets::getAtlasCut(), "pApple0000", Assets::getAtlasCook(11),
         "potApple0000", 6},
        // the board cuts the lemon into seven little wedges, the pie's pot takes them
        {"lemon wedges", Assets::getAtlasCut(), "cLemon0000", Assets::getAtlasCook(11),
         "potLemon0000", 7},
        // five pieces dipped in the batter (pieces of many shapes), then fried and plated
        {"fried pieces", nullptr, nullptr, Assets::getAtlasCook(5), "dishFriedFood0000", 5},
        // two strawberries halved on the board go into the blender
        {"blended strawberry halves", Assets::getAtlasCut(), "strawberryH0000",
         Assets::getAtlasCook(8), "mixerStrawberry0000", 4},
        // the pineapple peeled and cut in five slices goes into the blender
        {"blended pineapple", Assets::getAtlasCut(), "pPineapple0000", Assets::getAtlasCook(8),
         "mixerPineapple0000", 5},
        // the board cuts the chilli into small pieces, the pasta's pan takes them one a piece
        {"chilli pieces", Assets::getAtlasCut(), "cHotPepper0000", Assets::getAtlasCook(3),
         "mat100000", 1},
        // the board shells two walnuts, a kernel each, and the walnut filling's bowl takes them
        {"shelled walnuts", Assets::getAtlasCut(), "walnut0003", Assets::getAtlasCook(11),
         "bowlWalnut0000", 2},
        // the board taps two cherries free of their stems, the pie's pot takes them
        {"tapped cherries", Assets::getAtlasCut(), "cherry0001", Assets::getAtlasCook(11),
         "potCherry0000", 2},
    };
    for (const Case& c : cases) {
        const auto shown = blobs(Mask(*c.shownAtlas, c.shown));
        EXPECT_EQ(static_cast<int>(shown.size()), c.count) << c.what << ": pieces shown";
        if (!c.made) continue;
        const Mask madeMask(*c.madeAtlas, c.made);
        const auto made = blobs(madeMask);
        ASSERT_FALSE(made.empty()) << c.what;
        // A solid piece does not turn into a ring, nor a ring into a solid piece.
        constexpr int HOLE = 20;
        EXPECT_EQ(enclosedClear(madeMask) >= HOLE,
                  enclosedClear(Mask(*c.shownAtlas, c.shown)) >= HOLE)
            << c.what << ": " << enclosedClear(Mask(*c.shownAtlas, c.shown))
            << " clear px closed in where the made piece has " << enclosedClear(madeMask);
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
// goes into the fried rice's and the black bean sauce's woks as rounds (most pieces fill their
// box as a disc does), not as cubes; so do the seafood soup's onion rounds, and the mushrooms go
// into both woks as the board's capped pieces, not as plain ovals.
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
        {"the carrot in the black bean sauce's wok", "pCarrot0000", chinese, "panCarrot0000"},
        // the board's onion rounds and mushroom pieces, fried and boiled
        {"the onion frying in the seafood soup's wok", "pOnion0000", chinese, "panFMat20000"},
        {"the mushroom in the seafood soup's wok", "pMushroom0000", chinese, "panMushroom20000"},
        {"the mushroom in the black bean sauce's wok", "pMushroom0000", chinese, "panMushroom0000"},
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
            if (b.width / b.height > 0.9f && b.width / b.height < 1.1f)
                fills.push_back(fill(heap, b));
        ASSERT_FALSE(fills.empty()) << c.what << ": no piece stands alone";
        std::nth_element(fills.begin(), fills.begin() + fills.size() / 2, fills.end());
        EXPECT_NEAR(fills[fills.size() / 2], want, 0.07)
            << c.what << ": its pieces fill their boxes unlike the board's " << c.made;
    }
}

}  // namespace game::testing

namespace game::testing {

// The pan's pieces go onto the nigiri as they fried: five of them, each as long for its width
// as the pan's body for it (eel 55 by 18, beef 50 by 20), whichever way it lies on the ball.
TEST_F(StepToStepLookTest, TheNigiriCarriesThePansFivePiecesAsLongAsTheyFried) {
    struct Case {
        const char* what;
        const char* shown;
        float long_, short_;  // the pan body's radii
    };
    const Case cases[] = {{"eel", "sushiMat0001", 55, 18}, {"beef", "sushiMat0002", 50, 20}};
    auto atlas = Assets::getAtlasCook(6);
    for (const Case& c : cases) {
        const auto shown = blobs(Mask(*atlas, c.shown));
        EXPECT_EQ(static_cast<int>(shown.size()), 5) << c.what << ": pieces shown";
        const float made = c.long_ / c.short_;
        for (const auto& b : shown) {
            const float ratio =
                std::max(b.width, b.height) / std::max(1.f, std::min(b.width, b.height)) / made;
            EXPECT_TRUE(ratio > 1 / 1.3f && ratio < 1.3f)
                << c.what << ": a piece of " << b.width << " x " << b.height;
        }
    }
}

// The board cuts the potato in six sticks: the pan's three pieces hold two each, the dragged
// item all six, and the plate serves them in its two heaps of three.
TEST_F(StepToStepLookTest, ThePorkCutletsSixPotatoSticksStaySix) {
    struct Case {
        const char* frame;
        int sticks;
    };
    const Case cases[] = {{"roastMat00000", 2},
                          {"roastMat00001", 2},
                          {"dishMat20000", 6},
                          {"dishMat1_40000", 3},
                          {"dishMat1_60000", 3}};
    auto atlas = Assets::getAtlasCook(7);
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(blobs(Mask(*atlas, c.frame)).size()), c.sticks) << c.frame;
}

// The cheese roll the mat rolled is the roll the tray seasons and the bowl dips: a long log with
// its cheese at the two ends, as the mat left it, not a band of cheese across its middle.
TEST_F(StepToStepLookTest, TheCheeseRollKeepsItsCheeseAtItsEnds) {
    auto atlas = Assets::getAtlasCook(7);
    // Yellow cheese pixels in the left, middle and right thirds of the drawn log.
    auto thirds = [&](const std::string& name) {
        const auto box = pixels::opaqueBox(*atlas, atlas->getFrame(name));
        std::array<int, 3> n{};
        pixels::eachPixel(*atlas, atlas->getFrame(name), [&](float x, float, uint32_t rgba) {
            if ((rgba & 0xff) <= 192) return;
            const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xff, b = (rgba >> 8) & 0xff;
            if (r < 200 || g < 170 || b > 120) return;
            const int t = std::clamp(static_cast<int>((x - box.x) * 3 / box.width), 0, 2);
            ++n[static_cast<size_t>(t)];
        });
        return std::pair{n, box.width / box.height};
    };
    const auto [mat, matShape] = thirds("boardCutlet0000");
    ASSERT_GT(mat[0], 0);
    ASSERT_GT(mat[2], 0);
    ASSERT_EQ(mat[1], 0);
    // The bowl's item is held a little shorter, tall enough for the drag hand beside it.
    const std::pair<const char*, bool> shown[] = {
        {"trayMat30000", true}, {"bowlFryMat30000", true}, {"bowlMat30000", false}};
    for (const auto& [name, long_] : shown) {
        const auto [n, shape] = thirds(name);
        EXPECT_GT(n[0], 0) << name << ": no cheese at its left end";
        EXPECT_GT(n[2], 0) << name << ": no cheese at its right end";
        EXPECT_EQ(n[1], 0) << name << ": cheese across its middle";
        if (long_) {
            EXPECT_NEAR(shape, matShape, matShape * 0.25) << name << " is not the mat's long log";
        }
    }
}

}  // namespace game::testing

namespace game::testing {

// The crumbs and the oil coat the piece the tray seasoned: the crumbed and the fried piece keep
// the raw piece's outline (a cut of meat stays that cut), not a new rounded slab.
TEST_F(StepToStepLookTest, TheCrumbedAndFriedCutletKeepTheRawPiecesOutline) {
    auto atlas = Assets::getAtlasCook(7);
    for (int m = 0; m < 4; ++m) {
        const auto tray = atlas->getFrames("trayMat" + std::to_string(m));
        const auto pan = atlas->getFrames("panFMat" + std::to_string(m));
        ASSERT_EQ(tray.size(), 3u) << m;
        ASSERT_EQ(pan.size(), 2u) << m;
        const Mask raw(*atlas, tray[0].name);
        for (const auto& f : {tray[2], pan[0], pan[1]}) {
            const Mask coat(*atlas, f.name);
            // The pan's piece is drawn smaller: each is judged in its own box.
            const auto rb = pixels::opaqueBox(*atlas, tray[0]);
            const auto cb = pixels::opaqueBox(*atlas, f);
            ASSERT_GT(rb.width * cb.width, 0) << f.name;
            int both = 0, either = 0;
            for (int v = 0; v < 50; ++v)
                for (int u = 0; u < 50; ++u) {
                    auto at = [](const Mask& k, const engine::Rect& b, int u, int v) {
                        return k.at(static_cast<int>(b.x + (u + 0.5f) * b.width / 50),
                                    static_cast<int>(b.y + (v + 0.5f) * b.height / 50));
                    };
                    const bool a = at(raw, rb, u, v), c = at(coat, cb, u, v);
                    both += a && c, either += a || c;
                }
            EXPECT_GT(both, either * 95 / 100) << f.name << ": its outline is not the raw piece's ("
                                               << both << " of " << either << ")";
        }
    }
}

namespace {

// One picture as a step shows it: its frame, its place, its scale, and whether it hangs from
// its centre or its top-left corner.
struct Placed {
    std::string frame;
    float x, y, scale;
    bool centred;
};

// The opaque pixels of pictures laid on the 480 x 800 screen, row by row.
struct Outline {
    static constexpr int W = 480, H = 800;
    std::vector<int> left = std::vector<int>(H, W), right = std::vector<int>(H, -1);
    int top = H, bottom = -1, l = W, r = -1;
    Outline(const engine::render::TextureAtlas& atlas, const std::vector<Placed>& pictures) {
        for (const auto& p : pictures) {
            const pixels::FramePixels px(atlas, atlas.getFrame(p.frame));
            const float w = static_cast<float>(px.w) * p.scale,
                        h = static_cast<float>(px.h) * p.scale;
            const float x0 = p.centred ? p.x - w / 2 : p.x, y0 = p.centred ? p.y - h / 2 : p.y;
            for (int y = std::max(0, static_cast<int>(y0)); y < std::min(H, int(y0 + h) + 1); ++y)
                for (int x = std::max(0, static_cast<int>(x0)); x < std::min(W, int(x0 + w) + 1);
                     ++x) {
                    const engine::Point local{(static_cast<float>(x) + 0.5f - x0) / p.scale,
                                              (static_cast<float>(y) + 0.5f - y0) / p.scale};
                    if (px.alphaAt(local) <= 128) continue;
                    left[static_cast<size_t>(y)] = std::min(left[static_cast<size_t>(y)], x);
                    right[static_cast<size_t>(y)] = std::max(right[static_cast<size_t>(y)], x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    l = std::min(l, x), r = std::max(r, x);
                }
        }
    }
    int width() const { return r - l + 1; }
    int height() const { return bottom - top + 1; }
    // The width of the row a share of the height down, against the widest.
    double widthAt(double share) const {
        const auto y = static_cast<size_t>(top + share * (height() - 1));
        return right[y] < left[y] ? 0 : double(right[y] - left[y] + 1) / width();
    }
    // How far (px) a point lies outside the outline's rows (0 on it).
    int outside(int x, int y) const {
        if (y < top || y > bottom) return std::min(std::abs(y - top), std::abs(y - bottom)) + 1;
        int best = W;
        for (int dy = -40; dy <= 40; ++dy) {
            const auto k = static_cast<size_t>(std::clamp(y + dy, 0, H - 1));
            if (right[k] < left[k]) continue;
            const int dx = x < left[k] ? left[k] - x : x > right[k] ? x - right[k] : 0;
            best = std::min(best, static_cast<int>(std::hypot(dx, dy)));
        }
        return best;
    }
};

}  // namespace

// The cake J_6 stacks is the cake J_7 coats and J_13 plates: one tier of two sponges, or a
// smaller second tier on it, of the same width, height and outline row by row (not one tall
// body seen from above, not a coat reaching up to the bar), and every topping's place on it.
TEST_F(StepToStepLookTest, TheStackedCakeKeepsItsTiersAndSizeIntoTheCoatAndThePlate) {
    auto atlas = Assets::getAtlasCook(9);
    const float coatScale = 10.f / 7;
    for (int menu = 0; menu < 6; ++menu) {
        const std::string m = std::to_string(menu);
        // J_6 lays the sponges centred; menu 4's sponge is frame 3, the others repeat by three.
        const std::string bread = "cakeBread000" + std::to_string(menu == 4 ? 3 : menu % 3);
        std::vector<Placed> stack = {{bread, 240, 530, 1, true}, {bread, 240, 485, 1, true}};
        if (menu >= 3) {
            stack.push_back({bread, 240, 430, 0.8f, true});
            stack.push_back({bread, 240, 395, 0.8f, true});
        }
        const Outline stacked(*atlas, stack);
        ASSERT_GT(stacked.height(), 0) << "menu " << menu;
        struct Case {
            const char* what;
            Placed picture;
            double cream;  // how much taller its cream may make it (its top lies thick)
        };
        const Case later[] = {
            {"the body J_7 coats", {"cakeBody000" + m, 250, 500, coatScale, true}, 0},
            {"J_7's coat", {"cakeBodyCream000" + m, 80, 327, coatScale, false}, 0.1},
            {"J_13's cake", {"cakeBodyCream000" + m, 240, 500, coatScale, true}, 0.1},
        };
        for (const auto& c : later) {
            const Outline o(*atlas, {c.picture});
            const std::string where = "menu " + m + ", " + c.what;
            const double w = stacked.width(), h = stacked.height();
            EXPECT_TRUE(o.width() >= w * 0.96 && o.width() <= w * 1.06)
                << where << ": " << o.width() << " wide, the stack " << w;
            EXPECT_TRUE(o.height() >= h * 0.96 && o.height() <= h * (1.04 + c.cream))
                << where << ": " << o.height() << " tall, the stack " << h;
            for (int k = 1; k < 10; ++k)
                EXPECT_NEAR(o.widthAt(k / 10.0), stacked.widthAt(k / 10.0), 0.08)
                    << where << ": the row " << k * 10 << "% down is "
                    << std::lround(o.widthAt(k / 10.0) * o.width()) << " px, the stack's "
                    << std::lround(stacked.widthAt(k / 10.0) * stacked.width());
        }
        // Every place of the plating's list, and the topper's, lies on the plated cake (a piece
        // on its back rim stands up from it).
        const Outline plated(*atlas, {later[2].picture});
        std::vector<std::pair<int, int>> places;
        for (const auto& e : cook::RecipeJ_13::entries(menu)) places.push_back({e.x, e.y});
        places.push_back({290, menu < 3 ? 430 : 355});
        for (auto [x, y] : places)
            EXPECT_LE(plated.outside(x, y), 16)
                << "menu " << menu << ": the place (" << x << "," << y << ") lies off the cake";
    }
}

// The strawberry toast's board halves two strawberries: the toast holds those four halves and no
// more, and none of its other toppings is a fruit that no step of the dish cut (a kiwi slice, a
// banana round, a blueberry, a cherry).
TEST_F(StepToStepLookTest, TheStrawberryToastHoldsTheTwoBerriesTheBoardHalved) {
    constexpr int MENU = 5, HALVES = 2 * 2;
    auto toast = Assets::getAtlasCook(0);
    auto cut = Assets::getAtlasCut();
    auto isHalf = [&](const engine::render::Frame& f, const engine::Rect& b) {
        int seeds = 0, heart = 0, skin = 0;
        pixels::eachPixel(*toast, f, [&](float x, float y, uint32_t rgba) {
            if ((rgba & 0xff) <= 192 || x < b.x || y < b.y || x >= b.x + b.width ||
                y >= b.y + b.height)
                return;
            const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xff),
                      bl = static_cast<int>((rgba >> 8) & 0xff);
            seeds += r > 220 && g > 200 && bl < 190 && r - bl > 60;
            heart += r > 245 && g > 225 && bl > 225 && r - g < 20;
            skin += r > 170 && g < 90 && bl < 90;
        });
        return seeds >= 6 && heart >= 6 && skin >= 30;
    };
    const char* fruits[] = {"pKiwi0000", "pBanana0000", "cherry0001", "blueberry0000"};
    int halves = 0;
    for (int card = 0; card < cook::RecipeA_11::CARDS; ++card) {
        const int id = cook::RecipeA_11::matArr()[MENU][static_cast<size_t>(card)];
        char name[16];
        std::snprintf(name, sizeof name, "mat%04d", id);
        const auto& f = toast->getFrame(name);
        int here = 0;
        for (const auto& b : blobs(Mask(*toast, name))) here += isHalf(f, b);
        halves += here * static_cast<int>(cook::RecipeA_11::piecesOf(MENU, card).size());
        if (here) continue;
        const Rgb c = meanColour(*toast, name);
        for (const char* fruit : fruits)
            EXPECT_GT(distance(c, meanColour(*cut, fruit)), 45) << name << " looks like " << fruit;
    }
    EXPECT_EQ(halves, HALVES) << "strawberry halves on the toast";
}

// The fruit the cake's board cut is the fruit its plating lays on: some picture of the menu's
// placement list is mostly the colour of the board's pieces (the cheese cake's diced mango, the
// ice-cream cake's cherries and raspberries, the blueberries), not another fruit in their place.
// Where one board cuts two red fruits, a pixel counts for the one whose colour it lies nearer,
// so the cherries cannot stand in for the raspberries.
TEST_F(StepToStepLookTest, TheCakeIsToppedWithTheFruitItsBoardCut) {
    constexpr int PIXELS = 200;  // of that colour in one picture: a few pieces' fill
    struct Case {
        int menu;
        const char* piece;  // as the board leaves it
    };
    const Case cases[] = {
        {2, "cMangoC0000"}, {4, "cherry0001"}, {4, "pRaspberry0000"}, {5, "blueberry0000"}};
    auto cake = Assets::getAtlasCook(9);
    auto cut = Assets::getAtlasCut();
    for (const auto& c : cases) {
        const Rgb want = ownColour(*cut, c.piece);
        std::vector<Rgb> others;  // the other fruits of the same board
        for (const auto& o : cases)
            if (o.menu == c.menu && o.piece != c.piece) others.push_back(ownColour(*cut, o.piece));
        int best = 0;
        for (const auto& e : cook::RecipeJ_13::entries(c.menu)) {
            int n = 0;
            pixels::eachPixel(
                *cake, cake->getFrame(cook::RecipeJ_13::entryFrame(c.menu, e.frame)),
                [&](float, float, uint32_t p) {
                    if ((p & 0xff) <= 192) return;
                    const Rgb px{double(p >> 24), double((p >> 16) & 0xff),
                                 double((p >> 8) & 0xff)};
                    const double d = distance(px, want);
                    n += d < 30 && std::all_of(others.begin(), others.end(),
                                               [&](const Rgb& o) { return d < distance(px, o); });
                });
            best = std::max(best, n);
        }
        EXPECT_GE(best, PIXELS) << "menu " << c.menu << " lays nothing the colour of " << c.piece;
    }
}

}  // namespace game::testing

namespace game::testing {

namespace {

// The colours a picture is painted in: for each bin of 16 levels a channel, its share of the
// opaque pixels and their mean colour.
struct Palette {
    struct Ink {
        Rgb colour;
        double share;
    };
    std::vector<Ink> inks;
    int all = 0;
    Palette(const engine::render::TextureAtlas& atlas, const std::string& name) {
        std::map<int, std::pair<int, Rgb>> bins;
        pixels::eachPixel(atlas, atlas.getFrame(name), [&](float, float, uint32_t p) {
            if ((p & 0xff) <= 192) return;
            const int r = int(p >> 24), g = int((p >> 16) & 0xff), b = int((p >> 8) & 0xff);
            auto& [n, sum] = bins[(r / 16) * 256 + (g / 16) * 16 + b / 16];
            ++n, sum.r += r, sum.g += g, sum.b += b, ++all;
        });
        for (const auto& [bin, v] : bins)
            inks.push_back({{v.second.r / v.first, v.second.g / v.first, v.second.b / v.first},
                            double(v.first) / std::max(1, all)});
    }
    // The colours that paint at least `share` of the picture, most used first: the inks merged
    // where they lie within 28 of each other (one piece's fill split over bins, its shading).
    std::vector<Ink> main(double share) const {
        std::vector<Ink> sorted = inks, out;
        std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.share > b.share; });
        for (const auto& i : sorted) {
            auto it = std::find_if(out.begin(), out.end(),
                                   [&](const Ink& o) { return distance(o.colour, i.colour) < 28; });
            if (it == out.end()) {
                out.push_back(i);
                continue;
            }
            const double n = it->share + i.share;
            it->colour = {(it->colour.r * it->share + i.colour.r * i.share) / n,
                          (it->colour.g * it->share + i.colour.g * i.share) / n,
                          (it->colour.b * it->share + i.colour.b * i.share) / n};
            it->share = n;
        }
        out.erase(
            std::remove_if(out.begin(), out.end(), [&](const Ink& o) { return o.share < share; }),
            out.end());
        return out;
    }
    // The share of the picture painted near a colour.
    double near(const Rgb& c, double within) const {
        double s = 0;
        for (const auto& i : inks) s += distance(i.colour, c) < within ? i.share : 0;
        return s;
    }
};

}  // namespace

// The meat pie's filling goes from the pan into the tin and on into the slice as it fried: the
// tin (and the item carried to it) shows the pan's crumbs and onion strips on its gravy, about
// as much of each, and nothing the pan does not hold (no cubes of another meat); the slice's cut
// faces show the crumbs and the onion too.
TEST_F(StepToStepLookTest, TheMeatPiesTinAndSliceCarryThePansFilling) {
    const Palette pan(*Assets::getAtlasCook(11), "frypanMeatMix0000");
    const auto inks = pan.main(0.015);
    ASSERT_GE(inks.size(), 3u) << "the pan's filling has no pieces on its gravy";
    auto pie = Assets::getAtlasCook(12);
    struct Case {
        const char* what;
        std::string frame;
        bool whole;  // the filling alone, not on a plate or in a slice
    };
    const Case cases[] = {
        {"the tin's filling", "frameMeat0000", true},
        {"the filling carried to the tin", pie->getFrames("frameMat3").at(0).name, false},
        {"the slice", "piePiece0005", false}};
    for (const auto& c : cases) {
        const Palette shown(*pie, c.frame);
        ASSERT_GT(shown.all, 0) << c.frame;
        for (const auto& ink : inks) {
            const double share = shown.near(ink.colour, 24) * shown.all;
            const double want = c.whole ? ink.share / 3 * shown.all : 15;
            EXPECT_GE(share, want)
                << c.what << " lacks the pan's colour (" << ink.colour.r << "," << ink.colour.g
                << "," << ink.colour.b << "): " << share << " px";
        }
        if (!c.whole) continue;
        for (const auto& ink : shown.main(0.03)) {
            double best = 1e9;
            for (const auto& p : inks) best = std::min(best, distance(p.colour, ink.colour));
            EXPECT_LT(best, 30) << c.what << " shows (" << ink.colour.r << "," << ink.colour.g
                                << "," << ink.colour.b << ") the pan does not";
        }
    }
}

// The vegetables the board cuts for the meat pie go on with it: the onion's, the carrot's and
// the green pepper's pieces show in their colours on the plate carried to the pan, in the pan,
// in the fried filling, in the tin and in the slice (the garlic as far as the pan, where the
// filling melts it in), instead of two of them being left behind on the board.
TEST_F(StepToStepLookTest, TheMeatPiesVegetablesGoOnFromTheBoard) {
    auto pan = Assets::getAtlasCook(11), pie = Assets::getAtlasCook(12);
    const std::vector<std::pair<Atlas, std::string>> onward = {
        {pan, pan->getFrames("frypanMat2").at(0).name},
        {pan, "frypanOnion0000"},
        {pan, "frypanMeatMix0000"},
        {pie, "frameMeat0000"},
        {pie, pie->getFrames("frameMat3").at(0).name},
        {pie, "piePiece0005"}};
    struct Case {
        const char* board;  // one piece as the board cuts it
        std::vector<std::pair<Atlas, std::string>> shown;
    };
    const Case cases[] = {
        {"cOnion0000", onward},
        {"pCarrot0000", onward},
        {"cGPaprika0000", onward},
        {"pGarlic0000",
         {{pan, pan->getFrames("frypanMat0").at(0).name}, {pan, "frypanGarlic0000"}}},
    };
    auto cut = Assets::getAtlasCut();
    for (const auto& c : cases) {
        const auto fill = Palette(*cut, c.board).main(0.15);
        ASSERT_FALSE(fill.empty()) << c.board;
        for (const auto& [atlas, frame] : c.shown) {
            const Palette shown(*atlas, frame);
            const double px = shown.near(fill[0].colour, 24) * shown.all;
            EXPECT_GE(px, 15) << frame << " shows nothing of the board's " << c.board << ": " << px
                              << " px";
        }
    }
}

// A food steamed on its way to the board is as large as the board shows it: the cake's sweet
// potato, steamed whole before the board cuts it (both steps show their pictures unscaled).
TEST_F(StepToStepLookTest, WhatIsSteamedKeepsTheBoardsSize) {
    struct Case {
        const char* what;
        Atlas vessel;
        const char* steamed;
        const char* board;
    };
    const Case cases[] = {
        {"the steamed sweet potato", Assets::getAtlasCook(9), "steamPotato0000", "sPotato0000"},
    };
    auto cut = Assets::getAtlasCut();
    for (const auto& c : cases) {
        const auto a = pixels::opaqueBox(*c.vessel, c.vessel->getFrame(c.steamed));
        const auto b = pixels::opaqueBox(*cut, cut->getFrame(c.board));
        ASSERT_GT(b.width * b.height, 0) << c.board;
        EXPECT_NEAR(a.width / b.width, 1, 0.08)
            << c.what << " is " << a.width << " px wide, the board's " << b.width;
        EXPECT_NEAR(a.height / b.height, 1, 0.08)
            << c.what << " is " << a.height << " px tall, the board's " << b.height;
    }
}

}  // namespace game::testing

namespace game::testing {

// The walnut pie's board shells two walnuts, one kernel of two lobes each: those two kernels
// are the walnuts the later steps show, on the plate, in the bowl, its batter and the bowl
// poured from, in the tin, in the oven and on the finished pie; a slice holds one of them, and
// the slice's topping is one kernel more. Each kernel is told by the board's kernel colour and
// its two lobes side by side, each lobe as tall for its width as the board's.
TEST_F(StepToStepLookTest, TheWalnutPiesKernelsAreTheTwoTheBoardShelled) {
    constexpr int WALNUTS = 2;  // the board's foods for the walnut pie: two walnuts
    auto cut = Assets::getAtlasCut();
    const Rgb kernelColour = meanColour(*cut, "walnut0003");
    // Boxes of the kernel-coloured lobes, grouped into kernels.
    auto kernels = [&](const engine::render::TextureAtlas& atlas, const std::string& name,
                       float lobeAspect) {
        const Mask m(atlas, name, [&](uint32_t rgba) {
            const Rgb c{double(rgba >> 24), double((rgba >> 16) & 0xff),
                        double((rgba >> 8) & 0xff)};
            return (rgba & 0xff) > 192 && distance(c, kernelColour) < 40;
        });
        std::vector<engine::Rect> lobes;
        for (const auto& b : blobs(m)) {
            // A lobe stands as the board's does (any shape on the board itself).
            const float ratio = lobeAspect > 0 ? b.width / b.height / lobeAspect : 1;
            if (ratio > 1 / 1.3f && ratio < 1.3f) lobes.push_back(b);
        }
        std::vector<std::vector<engine::Rect>> out;
        for (const auto& l : lobes) {
            // A kernel's lobes stand side by side, their tops level.
            auto near = [&](const engine::Rect& o) {
                return l.x <= o.x + o.width + 6 && o.x <= l.x + l.width + 6 &&
                       std::abs(l.y - o.y) <= 3;
            };
            auto it = std::find_if(out.begin(), out.end(), [&](const auto& k) {
                return std::any_of(k.begin(), k.end(), near);
            });
            if (it == out.end())
                out.push_back({l});
            else
                it->push_back(l);
        }
        return out;
    };
    const auto made = kernels(*cut, "walnut0003", 0);
    ASSERT_EQ(made.size(), 1u) << "the board's kernel";
    ASSERT_EQ(made[0].size(), 2u) << "the board's kernel has two lobes";
    const float lobeAspect = made[0][0].width / made[0][0].height;
    struct Case {
        const char* what;
        Atlas atlas;
        const char* frame;
        int kernels;
    };
    auto shop = Assets::getAtlasCook(11), pie = Assets::getAtlasCook(12);
    const Case cases[] = {
        {"the plate dragged to the bowl", shop, "bowlMat00000", WALNUTS},
        {"the walnuts in the bowl", shop, "bowlWalnut0000", WALNUTS},
        {"the stirred walnut filling", shop, "bowlWalnutMix0000", WALNUTS},
        {"the filling in the bowl poured from", shop, "walnutLiquid0000", WALNUTS},
        {"the filled tin", pie, "frameWalnut0000", WALNUTS},
        {"the pie going into the oven", shop, "ovenMat0001", WALNUTS},
        {"the baked pie", shop, "ovenMat0007", WALNUTS},
        {"the finished pie", pie, "pie0001", WALNUTS},
        {"the slice", pie, "piePiece0001", 1},
        {"the slice's topping", pie, "piePieceMat10000", 1},
    };
    for (const auto& c : cases) {
        const auto shown = kernels(*c.atlas, c.frame, lobeAspect);
        EXPECT_EQ(static_cast<int>(shown.size()), c.kernels) << c.what << " (" << c.frame << ")";
        for (const auto& k : shown)
            EXPECT_EQ(k.size(), 2u) << c.what << ": a kernel of " << k.size() << " lobes";
    }
}

}  // namespace game::testing

namespace game::testing {

// The cherry pie's board taps two cherries free of their stems: those two go onto the plate,
// into the pot, stay in sight in the pot's filling and the pot poured from, and lie in the
// filled tin, each as round as the board's. A cherry is told by its skin's bright red, which
// the darker filling it lies in does not share.
TEST_F(StepToStepLookTest, TheCherryPiesCherriesAreTheTwoTheBoardTapped) {
    constexpr int CHERRIES = 2;  // the board's foods for the cherry pie: two cherries
    auto skins = [](const engine::render::TextureAtlas& atlas, const std::string& name) {
        return blobs(Mask(atlas, name, [](uint32_t rgba) {
            const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xff, b = (rgba >> 8) & 0xff;
            return (rgba & 0xff) > 192 && r > 176 && g < 64 && b < 96;
        }));
    };
    const auto made = skins(*Assets::getAtlasCut(), "cherry0001");
    ASSERT_EQ(made.size(), 1u) << "the board's tapped cherry";
    const float aspect = made[0].width / made[0].height;
    struct Case {
        const char* what;
        Atlas atlas;
        const char* frame;
    };
    auto shop = Assets::getAtlasCook(11);
    const Case cases[] = {
        {"the plate dragged to the pot", shop, "potMat10000"},
        {"the cherries in the pot", shop, "potCherry0000"},
        {"the cooked filling", shop, "potCherryMix0000"},
        {"the pot poured from", shop, "potLiquid0000"},
        {"the filled tin", Assets::getAtlasCook(12), "frameCherry0000"},
    };
    for (const auto& c : cases) {
        const auto shown = skins(*c.atlas, c.frame);
        EXPECT_EQ(static_cast<int>(shown.size()), CHERRIES) << c.what << " (" << c.frame << ")";
        for (const auto& b : shown) {
            const float ratio = b.width / b.height / aspect;
            EXPECT_TRUE(ratio > 1 / 1.3f && ratio < 1.3f)
                << c.what << ": a cherry of " << b.width << " x " << b.height
                << " where the board's is " << made[0].width << " x " << made[0].height;
        }
    }
}

}  // namespace game::testing

namespace game::testing {

// The egg and the sugar go into the cherry pie's pot after the cherries and lie above them: each
// cherry stays in sight beside them, not under the egg white or the sugar's heap. The layers
// stand at their offsets from the pot's contents at (240,460).
TEST_F(StepToStepLookTest, TheCherriesInThePotStayInSightBesideTheEggAndTheSugar) {
    auto atlas = Assets::getAtlasCook(11);
    struct Layer {
        const char* frame;
        float dx, dy;
    };
    const Layer cherries{"potCherry0000", 0, 10};
    const Layer over[] = {{"potEgg0000", 0, 30}, {"potSugar0000", 0, 15}};
    auto corner = [&](const Layer& l) {
        const auto& f = atlas->getFrame(l.frame);
        return engine::Point{240 + l.dx - f.width() / 2, 460 + l.dy - f.height() / 2};
    };
    auto skin = [](uint32_t rgba) {
        const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xff, b = (rgba >> 8) & 0xff;
        return (rgba & 0xff) > 192 && r > 176 && g < 64 && b < 96;
    };
    const Mask m(*atlas, cherries.frame, skin);
    const auto each = blobs(m);
    ASSERT_EQ(each.size(), 2u) << "cherries in the pot";
    const auto at = corner(cherries);
    std::vector<std::pair<pixels::FramePixels, engine::Point>> above;
    for (const auto& l : over)
        above.emplace_back(pixels::FramePixels(*atlas, atlas->getFrame(l.frame)), corner(l));
    for (const auto& b : each) {
        int shown = 0, hidden = 0;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.width); ++x) {
                if (!m.at(x, y)) continue;
                const engine::Point p{at.x + static_cast<float>(x) + 0.5f,
                                      at.y + static_cast<float>(y) + 0.5f};
                const bool under = std::any_of(above.begin(), above.end(), [&](const auto& l) {
                    return l.first.alphaAt({p.x - l.second.x, p.y - l.second.y}) > 128;
                });
                (under ? hidden : shown) += 1;
            }
        EXPECT_LT(hidden, (shown + hidden) / 10)
            << "a cherry at " << at.x + b.x << "," << at.y + b.y
            << " lies under the egg or the sugar (" << hidden << " of " << shown + hidden << " px)";
    }
}

}  // namespace game::testing

namespace game::testing {

// What the board chopped or peeled goes into the wok as the board left it: the meat the soup's
// and the black bean sauce's boards mince is offered and fried as mince of the board's red (not
// an uncut pink slab or pale pink cubes), and the potato the sauce's board peels goes in with
// its pale flesh (not brown with its skin). Only the food's warm pixels count, not its plate nor
// the meat's flecks of fat.
TEST_F(StepToStepLookTest, TheWokTakesTheBoardsMinceAndPeeledPotato) {
    auto food = [](const engine::render::TextureAtlas& atlas, const std::string& name) {
        Rgb sum;
        int n = 0;
        pixels::eachPixel(atlas, atlas.getFrame(name), [&](float, float, uint32_t rgba) {
            const int r = static_cast<int>(rgba >> 24), b = static_cast<int>((rgba >> 8) & 0xff);
            if ((rgba & 0xff) <= 192 || r - b <= 40) return;
            sum.r += r, sum.g += (rgba >> 16) & 0xff, sum.b += b;
            ++n;
        });
        EXPECT_GT(n, 0) << name;
        if (n) sum = {sum.r / n, sum.g / n, sum.b / n};
        return sum;
    };
    struct Case {
        const char* what;
        const char* frame;
        const char* board;
    };
    const Case cases[] = {
        {"the meat offered to the woks", "panMat10000", "cMeat0000"},
        {"the black bean sauce's raw meat pieces", "panFMat00000", "cMeat0000"},
        {"the potato offered to the black bean sauce", "panMat30000", "cPotato0000"},
        {"the potato in the black bean sauce's wok", "panPotato0000", "cPotato0000"},
    };
    auto chinese = Assets::getAtlasCook(10);
    auto cut = Assets::getAtlasCut();
    for (const auto& c : cases) {
        const Rgb board = food(*cut, c.board), got = food(*chinese, c.frame);
        EXPECT_LT(distance(got, board), 30)
            << c.what << " (" << c.frame << ") is " << got.r << "," << got.g << "," << got.b
            << ", the board's " << c.board << " " << board.r << "," << board.g << "," << board.b;
    }
}

// The ladle pours each wok's sauce over its plated dish as the wok made it: the sweet and sour
// glaze brings the sauce's cucumber, pineapple and onion onto the pork (not pineapple and carrot
// alone), and the black bean sauce on the noodles holds the wok's carrot and no onion, which its
// wok never took.
TEST_F(StepToStepLookTest, ThePlatedSaucesCarryWhatTheirWoksHeld) {
    using Is = bool (*)(int r, int g, int b);
    const Is cucumber = [](int r, int g, int b) { return g > r + 30 && g > b + 30; };
    const Is pineapple = [](int r, int g, int b) { return r > 220 && g > 180 && b < 120; };
    const Is onion = [](int r, int g, int b) {
        return r > 215 && g > 205 && b > 180 && r - b >= 8 && r - b <= 45;
    };
    const Is carrot = [](int r, int g, int b) { return r > 200 && g > 90 && g < 150 && b < 80; };
    struct Kind {
        const char* what;
        Is is;
    };
    struct Case {
        const char* dish;
        const char* clip;  // its frame 0 before the ladle, frame 1 after
        std::vector<Kind> shows, never;
    };
    const Case cases[] = {
        {"the glazed pork",
         "dishFood2",
         {{"cucumber", cucumber}, {"pineapple", pineapple}, {"onion", onion}},
         {}},
        {"the black bean sauce on the noodles",
         "dishFood0",
         {{"carrot", carrot}},
         {{"onion", onion}}},
    };
    auto atlas = Assets::getAtlasCook(10);
    auto colours = [&](const engine::render::Frame& f) {
        std::map<std::pair<int, int>, std::array<int, 3>> out;
        pixels::eachPixel(*atlas, f, [&](float x, float y, uint32_t rgba) {
            if ((rgba & 0xff) <= 192) return;
            out[{static_cast<int>(x), static_cast<int>(y)}] = {
                static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xff),
                static_cast<int>((rgba >> 8) & 0xff)};
        });
        return out;
    };
    for (const auto& c : cases) {
        const auto frames = atlas->getFrames(c.clip);
        ASSERT_GE(frames.size(), 2u) << c.clip;
        const auto before = colours(frames[0]), after = colours(frames[1]);
        // the pixels of a kind the ladle's sauce adds where there was none of it before
        auto added = [&](const Kind& k) {
            int n = 0;
            for (const auto& [at, px] : after) {
                auto was = before.find(at);
                const bool already =
                    was != before.end() && k.is(was->second[0], was->second[1], was->second[2]);
                n += !already && k.is(px[0], px[1], px[2]);
            }
            return n;
        };
        for (const auto& k : c.shows)
            EXPECT_GE(added(k), 15) << c.dish << " shows no " << k.what << " of its wok";
        for (const auto& k : c.never)
            EXPECT_LT(added(k), 5) << c.dish << " shows " << k.what << " its wok never took";
    }
}

}  // namespace game::testing
