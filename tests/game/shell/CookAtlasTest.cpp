// Every shop's cook atlas holds the pictures its steps ask for by name. The names below are
// typed from the steps' descriptions, not read from the generators that draw the atlases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/TextureAtlas.h"
#include "game/Assets.h"
#include "tests/game/cook/AtlasPixels.h"

namespace {

using Names = std::vector<std::string>;

// name + i + suffix for i in [from, to]: the "frame named X, the index and 0000" rule.
Names indexed(const std::string& name, int from, int to, const std::string& suffix = "0000") {
    // Names come out in rising order; a range whose end lies below its start gives none.
    Names out;
    // Both ends are included: "mat" from 0 to 25 gives 26 names, mat00000 to mat250000. The index
    // is not padded. Where it is the frame number itself, the caller puts the zeros in the prefix
    // and drops the suffix, so "cream000" from 0 to 5 gives cream0000 to cream0005.
    for (int i = from; i <= to; ++i) out.push_back(name + std::to_string(i) + suffix);
    return out;
}

// Strings the parts together in the order given, so one row can mix names typed out with runs made
// by indexed. Repeated names are kept, which merely checks them twice.
Names join(std::initializer_list<Names> parts) {
    Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One row of the table: what the steps of one shop ask of one cook atlas. Single pictures are
// looked up by their full name, clips by the start of their name.
struct ShopAtlas {
    // The number handed to getAtlasCook. It is not the row's position in the table: there is no
    // row for 4, for instance.
    int atlas;
    // Used only in failure messages.
    const char* shop;
    Names frames;                                    // single pictures
    // The count is a lower bound, because a prefix also matches pictures that merely begin alike:
    // "cream" takes in creamPic and creamTong as well.
    std::vector<std::pair<std::string, int>> clips;  // prefix, frames it needs at least
};

// Makes one clip entry per index, all with the same least count n. The names are prefixes, so no
// frame number is added: "potMat" from 0 to 2 with 1 gives potMat0, potMat1 and potMat2, each
// needing one frame.
std::vector<std::pair<std::string, int>> each(const std::string& prefix, int from, int to, int n) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = from; i <= to; ++i) out.emplace_back(prefix + std::to_string(i), n);
    return out;
}

// Does for clips what join does for names, for rows that mix runs from each with entries typed
// out.
std::vector<std::pair<std::string, int>> clipList(
    std::initializer_list<std::vector<std::pair<std::string, int>>> parts) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The table sits inside a function, so it is built on the first call, whoever makes it. The
// parameter range below asks for its size before the tests run, and a namespace-level table would
// depend on the order of initialisation.
const std::vector<ShopAtlas>& shops() {
    // A picture may be listed both singly and through a clip. The clip only says how many frames
    // there are, while the single name pins an exact one, as bread0000 and bread0001 do beside the
    // clip "bread". A new row becomes a test case without further changes.
    static const std::vector<ShopAtlas> table = {
        {1,
         "pizza",
         join({{"spreadDough0001", "boardSauce0000", "boardCheese0000", "line0000", "dish0000",
                "chickenSalt0000", "chickenPepper0000", "frypanOil0000", "mat120000"},
               indexed("mat", 0, 25),
               indexed("cutMark", 0, 3),
               indexed("cutter", 0, 3)}),
         {{"spreadDough", 2}, {"sPic", 36}, {"pizza", 6}, {"pPizza", 6}, {"frypanChicken", 2}}},
        {2,
         "cupcake",
         join({{"bowlPowder0000", "bowlMilk0000", "bowlSugar0000", "bowlBaking0000",
                "bowlButter0000", "bowlEgg0000", "bowlMixture0000", "moldB0000", "moldF0000",
                "paperCoverB0000", "paperCoverF0000", "bread0000", "bread0001", "dish0000"},
               indexed("cream000", 0, 5, ""),
               indexed("mat", 0, 32)}),
         {{"mtPic", 6},
          {"bread", 2},
          {"creamTong", 6},
          {"creamPic", 6},
          {"cream", 6},
          {"fruits", 6},
          {"topping", 6},
          {"tPic", 6},
          {"sPic", 36}}},
        {3, "pasta",
         join({{"potMat00001", "potSalt0000", "potWater0000", "potWaterF0000", "frypanOil0000",
                "frypanSalt0000", "frypanPepper0000", "frypanKetchup0000", "frypanMilk0000",
                "frypanNoodle0000", "frypanSalt20000", "frypanPepper20000", "frypanCheese0000",
                "noodle0000", "dish0000"},
               indexed("mat", 0, 20)}),
         clipList({{{"potMat0", 2},
                    {"potMat1", 2},
                    {"potMat2", 2},
                    {"potMussel", 2},
                    {"frypanMat0", 2},
                    {"frypanMat1", 2},
                    {"fryMat0", 2},
                    {"fryMat1", 2},
                    {"matPic", 23},
                    {"pasta", 6}},
                   each("pastarMat", 0, 5, 2)})},
        {5, "snack",
         join({{"bowlDough0000",    "bowlGochujang0000", "bowlGochujangMix0000",
                "bowlPepper0000",   "bowlSoy0000",       "bowlSugar0000",
                "potMat00000",      "potMat10000",       "potOden0000",
                "potSalt0000",      "widePotB0000",      "widePotF0000",
                "widePotSauce0000", "widePotWater0000",  "widePotWaterMix0000",
                "steamB0000",       "steamF0000",        "steamC0000",
                "bowlB0000",        "bowlF0000",         "panOil0000",
                "stick0000",        "stickOden00000",    "stickOden10000",
                "dish0000",         "dishEgg0000",       "dishFriedFood0000",
                "dishParsley0000",  "dishPepper0000",    "dishSalt0000",
                "dishSundae0000",   "dishTteokbokki0000"},
               indexed("widePotMMat", 0, 3),
               indexed("bowlOdeng", 0, 4)}),
         clipList({each("bowlFryMat", 0, 4, 2),
                   each("bowlMat", 0, 5, 2),
                   each("widePotMat", 0, 3, 1),
                   each("potMat", 0, 2, 1),
                   {{"potWater", 2},
                    {"panFMat0", 2},
                    {"steamMat", 2},
                    {"stickMat0", 1},
                    {"stickMat1", 1},
                    {"dishMat0", 1},
                    {"dishMat1", 1}}})},
        {6,
         "sushi",
         join(
             {{"bowlRice0000", "bowlWater0000", "bowlBoiledRice0000", "bowlSalt0000",
               "ricePotB0000", "ricePotF0000", "ricePotC0000", "potRiceWater0000", "bowlEggMix0000",
               "frypanSauce0000", "frypanSesame0000", "paddle0000", "sushiRice0003", "laver0000",
               "sushiLaver0000", "wasabi0000", "sushiWasabi0000", "dish0000"},
              indexed("bowlEgg", 0, 2)}),
         {{"sushiMat", 6},
          {"potRiceMat", 2},
          {"cock", 1},
          {"fryMat0", 2},
          {"fryMat1", 2},
          {"roastMat0", 2},
          {"roastMat1", 2},
          {"frypanEggRoll", 4},
          {"sushiRice", 4},
          {"fallRice", 2},
          {"sushiTopping", 6},
          {"tPic", 6}}},
        {7, "cutlet",
         join({{"tray0000",          "traySalt0000",     "trayPepper0000",
                "trayPowder0000",    "bowlEggMix0000",   "panOil0000",
                "bowlCorn0000",      "bowlCornMix0000",  "bowlCucumberChop0000",
                "bowlEggG0000",      "bowlMayo0000",     "bowlOnion0000",
                "bowlOnionB0000",    "bowlOnionMix0000", "bowlPaprika00000",
                "bowlPaprika10000",  "bowlLettuce0000",  "bowlCucumber0000",
                "bowlTomato0000",    "bamboo0000",       "bambooRoll0000",
                "boardCheese0000",   "boardCutlet0000",  "boardPaprikaG0000",
                "boardPaprikaR0000", "boardPepper0000",  "boardPork0000",
                "boardPorkW0000",    "boardSalt0000",    "potButter0000",
                "potCarrot0000",     "potCurry0000",     "potCurryMix0000",
                "potOnion0000",      "potPotato0000",    "potWater0000",
                "frypanOil0000",     "dish0000"},
               indexed("bowlEgg", 0, 2),
               indexed("dishMat1_", 1, 6),
               indexed("dishMat2_", 1, 6),
               indexed("dishMat3_", 1, 5),
               indexed("dishMat4_", 1, 3)}),
         clipList({each("trayMat", 0, 3, 3),
                   each("bowlMat", 0, 3, 2),
                   each("bowlFryMat", 0, 3, 2),
                   each("panFMat", 0, 3, 2),
                   each("bowlMat", 4, 9, 1),
                   each("bowlMatA", 10, 13, 1),
                   each("boardMat", 0, 2, 1),
                   each("potMat", 0, 2, 1),
                   each("dishMat", 0, 8, 1),
                   {{"frypanMat0", 2}, {"roastMat0", 2}, {"ladle", 4}, {"dishMat4_4", 2}}})},
        {8, "smoothie",
         join({{"cubeTray0000",        "cubeTrayMilk0000",    "bowlMat0000",
                "yogurtB0000",         "yogurtF0000",         "yogurtC0000",
                "yogurtMat0000",       "mixerB0000",          "mixerF0000",
                "mixerC0000",          "mixerMask0000",       "mixerMilk0000",
                "mixerStrawberry0000", "mixerMango0000",      "mixerBlueberry0000",
                "mixerPineapple0000",  "mixerGrapefruit0000", "mixerSalt0000",
                "cupSauce0000",        "cupStrawberry0000",   "cupMango0000",
                "cupBlueberry0000",    "cupPineapple0000",    "cupGrapefruit0000"},
               indexed("cupStraw", 0, 3),
               indexed("kettle000", 0, 3, "")}),
         clipList({each("washBowlMat", 0, 2, 2),
                   each("mixerMat", 0, 5, 1),
                   each("cupMat", 0, 8, 1),
                   {{"coolerMat", 1},
                    {"yogurtBtn", 2},
                    {"mixerBtn", 2},
                    {"aMixerMixture", 1},
                    {"bMixerMixture", 1},
                    {"cMixerMixture", 1},
                    {"dMixerMixture", 1},
                    {"cupB", 1},
                    {"cupIce", 4},
                    {"cupF", 1},
                    {"milkMixtureB", 1},
                    {"milkMixture", 1},
                    {"milkMixtureF", 1},
                    {"kettleB", 1},
                    {"kettleF", 1}}})},
        {9,
         "cake",
         join({{"bowlBaking0000", "bowlButter0000",       "bowlCream0000",  "bowlIcecreamMix0000",
                "bowlMilk0000",   "bowlMilk20000",        "bowlPowder0000", "bowlPowderMix0000",
                "bowlSugar0000",  "ironBowlIceCream0000", "ironBowl0001",   "ironBowlC0001",
                "bowlSyrup0000",  "bowlSyrupMix0000",     "panBowlB0000",   "panBowlF0000",
                "panWater0000",   "steamPotato0000",      "dish0000",       "cakeA50000"},
               indexed("bowlEgg", 0, 1),
               indexed("cakeCream000", 0, 5, ""),
               indexed("cakeBodyCream000", 0, 5, ""),
               indexed("mat", 0, 15),
               indexed("cakeA", 0, 5),
               indexed("cakeB", 0, 2),
               indexed("cakeC", 0, 3),
               indexed("cakeD", 0, 3),
               indexed("cakeE", 0, 5),
               indexed("cakeF", 0, 4)}),
         {{"ironBowl", 3},
          {"ironBowlDough", 6},
          {"ironBowlC", 3},
          {"boardSPotato", 2},
          {"cakeBread", 1},
          {"cakeLine", 1},
          {"cakeCream", 6},
          {"cakeSpoon", 1},
          {"cakeBody", 6},
          {"cakeBodyCream", 6},
          {"cakeBodySpoon", 6},
          {"panChoco", 1},
          {"panMixture", 1},
          {"steamMat0", 1},
          {"deco", 6}}},
        {10, "Chinese",
         join({{"noodlesMaker0000",
                "noodlesMakerNoodles0000",
                "noodlesMakerNoodles20000",
                "noodlesMakerP0000",
                "cutLine0000",
                "panWater0000",
                "panCabbage0000",
                "panMeat0000",
                "panMushroom20000",
                "panOyster20000",
                "panPowder0000",
                "panSalt0000",
                "panShrimp0000",
                "panCarrot0000",
                "panChunjang0000",
                "panGarlic0000",
                "panMushroom0000",
                "panOyster0000",
                "panPotato0000",
                "panSugar0000",
                "panWater20000",
                "bowlEggMix0000",
                "panCarrot30000",
                "panFriedRice0000",
                "panPepper0000",
                "panRice0000",
                "panShrimp20000",
                "bowlMeat0000",
                "bowlMeatMix0000",
                "bowlPepper0000",
                "bowlSalt0000",
                "bowlStarch0000",
                "bowlMat00000",
                "panOil0000",
                "panCarrot20000",
                "panCucumber0000",
                "panOnion0000",
                "panPine0000",
                "panSesame0000",
                "panTangsu0000",
                "dish0000",
                "panMatA100000"},
               indexed("bowlEgg", 0, 2),
               indexed("panMat", 1, 9),
               indexed("panMatA", 13, 16)}),
         clipList({each("dishFood", 0, 3, 1),
                   each("dishMat", 0, 5, 1),
                   {{"spreadDough", 2},   {"panNoodle", 2}, {"panMat0", 2},
                    {"panChiliOil", 2},   {"panFMat1", 2},  {"panFMat2", 2},
                    {"panJjamppong", 2},  {"panMussel", 2}, {"panJjajang", 3},
                    {"panEgg", 6},        {"panMatA17", 2}, {"panMatA11", 2},
                    {"panFMeat", 1},      {"oilAni", 1},    {"panTangsuWater", 3},
                    {"chunjangBowlB", 1}, {"chunjang", 1},  {"chunjangBowlF", 1},
                    {"starchBowlB", 1},   {"starch", 1},    {"starchBowlF", 1}}})},
        {11, "pie",
         join({{"bowlButter0000",    "bowlSalt0000",        "bowlSugar0000",     "bowlWheat0000",
                "bowlWheatMix0000",  "blender0000",         "blenderButter0000", "blenderCB0000",
                "blenderCF0000",     "blenderCinnamon0000", "blenderEgg0000",    "blenderGloss0000",
                "blenderMat00000",   "blenderPart0000",     "blenderSalt0000",   "steamPumpkin0000",
                "potApple0000",      "potAppleMix0000",     "potBSugar0000",     "potButter0000",
                "potButter20000",    "potCherry0000",       "potCherryMix0000",  "potCinnamon0000",
                "potEgg0000",        "potLemon0000",        "potLemonL0000",     "potStarch0000",
                "potSugar0000",      "bowlBSugar0000",      "bowlCinnamon0000",  "bowlDough0000",
                "bowlSyrup0000",     "bowlWalnut0000",      "bowlWalnutMix0000", "boardCutLine0000",
                "boardCutLineR0000", "boardCutLineS0000",   "boardLine0000",     "dishMat0000",
                "frypanGarlic0000",  "frypanMeat0000",      "frypanMeatMix0000", "frypanOnion0000",
                "frypanOyster0000",  "frypanSalt0000",      "machineDish0000",   "machineMat0000",
                "pullMachine0000"},
               indexed("boardPDough", 0, 8),
               indexed("boardFace", 0, 3)}),
         clipList({each("potMat", 0, 2, 1),
                   each("frypanMat", 0, 2, 1),
                   {{"woodDough", 2},
                    {"steamMat0", 1},
                    {"blenderBlade", 1},
                    {"blenderH", 1},
                    {"blenderMix", 1},
                    {"potLemonMix", 1},
                    {"bowlMat0", 1},
                    {"pullMachineBtn", 2},
                    {"ovenMat", 12},
                    {"sievePowder", 1},
                    {"starchBowlB", 1},
                    {"starchBowlF", 1},
                    {"starchLiquid", 1},
                    {"walnutBowlB", 1},
                    {"walnutBowlF", 1},
                    {"walnutLiquid", 1},
                    {"potBowlB", 1},
                    {"potBowlF", 1},
                    {"potLiquid", 1}}})},
        {12, "pie (second atlas)",
         join({{"frameB0000",
                "frameF0000",
                "frameDough0000",
                "frameDough20000",
                "frameDough30000",
                "frameFork0000",
                "frameWhole0000",
                "frameApple0000",
                "frameCherry0000",
                "frameLemonL0000",
                "frameMeat0000",
                "framePumpkin0000",
                "frameWalnut0000",
                "frameCherryDough0000",
                "frameLemon0000",
                "frameMeatDough0000",
                "framePumpkinDough0000",
                "frameSauce0000",
                "brush0000",
                "pieCheese0000",
                "pieCutLine0000",
                "pieParsley0000",
                "pieStar0000",
                "pieSugar0000",
                "knife0000"},
               indexed("framePDough", 0, 10),
               indexed("pieLine", 0, 3)}),
         clipList({each("frameMat", 0, 3, 1),
                   each("piePieceMat", 0, 3, 1),
                   {{"pie", 6}, {"pieMat0", 1}, {"dish", 1}, {"piePiece", 6}}})},
    };
    return table;
}

// The parameter is a row's position in shops(), not an atlas number.
class CookAtlasTest : public ::testing::TestWithParam<std::size_t> {
  protected:
    // The list of missing frames is shared by all atlases, so it is emptied first; otherwise a
    // miss recorded by an earlier test would fail this one.
    void SetUp() override { engine::render::TextureAtlas::clearMissingFrames(); }
    // Drops the cook group after each case, also after a failed ASSERT, so the atlases of the
    // shops do not pile up over the run.
    void TearDown() override { game::Assets::removeTextureAtlas("cook"); }
};

TEST_P(CookAtlasTest, HoldsEveryPictureItsStepsName) {
    const ShopAtlas& shop = shops()[GetParam()];
    auto atlas = game::Assets::getAtlasCook(shop.atlas);
    ASSERT_TRUE(atlas);
    // An atlas object can exist and still hold no pictures. Stopping here gives one clear message
    // instead of a failure for every name in the row.
    ASSERT_GT(atlas->size(), 0u) << shop.shop << ": cook atlas " << shop.atlas << " was not built";
    // These checks do not stop the test, so one run lists all the pictures a shop lacks.
    for (const auto& f : shop.frames) EXPECT_TRUE(atlas->has(f)) << shop.shop << ": " << f;
    // getFrames collects the frames whose names begin with the prefix; having more than the count
    // is fine.
    for (const auto& [prefix, n] : shop.clips)
        EXPECT_GE(atlas->getFrames(prefix).size(), std::size_t(n)) << shop.shop << ": " << prefix;
    // SetUp emptied this list, so an entry here was recorded while this case ran.
    EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty());
}

// The range leaves out its end, so the cases run from 0 to the last row. The type is spelled out
// to match the fixture's parameter, since a plain 0 is an int.
INSTANTIATE_TEST_SUITE_P(Shops, CookAtlasTest, ::testing::Range<std::size_t>(0, shops().size()));

// A clip takes every frame its prefix begins, in name order; where another picture's name
// extends the prefix, the frames the step shows must still come first.
TEST(CookAtlasClipTest, PrefixClipsShowTheStepsFramesFirst) {
    // index is the place of the last frame the step shows, and frame is the name that must stand
    // there. One place is enough to check: pasta0005 is at 5 only if exactly five names sort
    // before it. A missing frame would move it forward, and a foreign name sorted in between would
    // push it back.
    struct Case {
        int atlas;
        const char* prefix;
        std::size_t index;
        const char* frame;
    } cases[] = {
        {3, "pasta", 5, "pasta0005"},              // "pastarMat" also begins with "pasta"
        {2, "cream", 5, "cream0005"},              // so do "creamPic" and "creamTong"
        {9, "cakeBody", 5, "cakeBody0005"},        // and "cakeBodyCream", "cakeBodySpoon"
        {9, "ironBowl", 2, "ironBowl0002"},        // and the tin's rim, batter and ice cream
        {12, "pie", 5, "pie0005"},                 // and every other picture of the pie step
        {12, "piePiece", 5, "piePiece0005"},       // and the topping items
        {11, "ovenMat", 11, "ovenMat0011"},        // six unbaked pies, then six baked
        {7, "dishMat1", 0, "dishMat10000"},        // the item before the placed pieces 1_1..1_6
        {8, "milkMixture", 0, "milkMixture0000"},  // the contents before the bowl's back and front
        {10, "panMat1", 0, "panMat10000"},
    };
    // The order rests on digits sorting before letters and before the underscore: pasta0005 comes
    // before pastarMat, and dishMat10000 before dishMat1_1. Renaming a picture so that a digit
    // follows a clip's prefix could put it among the step's frames.
    for (const auto& c : cases) {
        auto frames = game::Assets::getAtlasCook(c.atlas)->getFrames(c.prefix);
        // Must hold before the next line reads that place in the list.
        ASSERT_GT(frames.size(), c.index) << c.prefix;
        EXPECT_EQ(frames[c.index].name, c.frame) << c.prefix;
    }
    // A plain TEST has no TearDown, so the cook atlases the loop loaded are dropped here.
    game::Assets::removeTextureAtlas("cook");
}

// How many of an atlas's stored pictures keep a clear margin wider than the one texel that keeps
// them drawn, turned or scaled, as whole, and the first of them; a wholly clear picture stays as
// it is given.
std::string widerMargins(const engine::render::TextureAtlas& atlas, int& wide) {
    // A margin of exactly this width is accepted; only a wider one is counted.
    constexpr int KEPT = 1;  // clear texels kept round the paint
    // The caller's counter is set afresh on every call. It is the result to test, and the returned
    // text only explains it.
    wide = 0;
    std::string first;
    for (const auto& name : atlas.names()) {
        const auto f = atlas.getFrame(name);
        // The box starts inside out, with its left edge far to the right and its right edge far to
        // the left, so the first painted pixel sets all four sides. If no pixel is painted it
        // stays that way, which the check r < l recognises.
        float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
        // eachPixel reports false when the page cannot be read. That raises the count and ends the
        // search, so an unreadable page fails the caller's check for 0 instead of passing as
        // having no margins.
        if (!game::testing::pixels::eachPixel(atlas, f, [&](float x, float y, uint32_t rgba) {
                // The lowest byte of the pixel is its alpha. Only a value of 0 counts as clear, so
                // even the faintest edge belongs to the picture.
                if ((rgba & 0xff) == 0) return;
                l = std::min(l, x), t = std::min(t, y);
                // The right and bottom edges lie one past the pixel: a single painted pixel at x =
                // 4 gives l = 4 and r = 5, a width of 1.
                r = std::max(r, x + 1), b = std::max(b, y + 1);
            }))
            return ++wide, "the page of " + name + " cannot be read";
        // Nothing was painted, so there is no box to measure and the margins below would be
        // meaningless.
        if (r < l) continue;
        // The pixel positions include the frame's offset, so the region spans from offsetX to
        // offsetX plus its width. With an offset of 10, a width of 20 and paint from 11 to 28, the
        // left margin is 1 and the right one 30 - 28 = 2. The largest of the four sides decides,
        // so this picture would be counted.
        const float margin = std::max({l - f.offsetX, t - f.offsetY, f.offsetX + f.region.width - r,
                                       f.offsetY + f.region.height - b});
        // The count goes up only when the margin is too wide, because the right side of && is not
        // evaluated otherwise. The old value is 0 just once, so only the first such picture is
        // named.
        if (margin > KEPT && wide++ == 0)
            first = name + " keeps " + std::to_string(int(margin)) + " px";
    }
    // Stays empty when no picture was counted.
    return first;
}

// A dish holds its shop's cook atlases resident while it cooks, so their pages keep no clear
// margin a picture does not need: every stored picture reaches within a texel of each edge of
// its region.
TEST(CookAtlasTest, ADishsPicturesAreStoredWithoutClearMargins) {
    // Goes through the numbers 0 to 12 without gaps, so it also covers atlases that have no row in
    // shops(), such as 0 and 4.
    for (int n = 0; n <= 12; ++n) {
        auto atlas = game::Assets::getAtlasCook(n);
        // An atlas without pictures has no wide margins either and would pass unnoticed, so it has
        // to hold something first.
        ASSERT_GT(atlas->size(), 0u) << n;
        int wide = 0;
        const std::string first = widerMargins(*atlas, wide);
        // The message gives the total and one example, enough to find the atlas and a picture to
        // start from.
        EXPECT_EQ(wide, 0) << "cook" << n << ": " << wide << " pictures keep clear margins, "
                           << first;
    }
    // One call after the loop is enough, since the atlases are dropped by the name of their group
    // and not by number.
    game::Assets::removeTextureAtlas("cook");
}

// The heroine's parts and the top bar's pictures stay resident from the street through every
// dish, the street's own pictures and its houses' and props' skeletal parts while the street
// shows, the dish decoration's and the contest's while theirs do: their pages keep no clear
// margin a picture does not need either.
TEST(CookAtlasTest, TheScreensPicturesAreStoredWithoutClearMargins) {
    // All six atlases are fetched before the first is checked, and the array holds them until the
    // test ends. The label beside each appears only in failure messages.
    const std::pair<const char*, std::shared_ptr<engine::render::TextureAtlas>> atlases[] = {
        {"heroine", game::Assets::makeAtlas("CharTextureX")},
        {"street", game::Assets::getStreet()},
        {"street skeletal parts", game::Assets::makeAtlas("StreetTextureX")},
        {"top bar and shop", game::Assets::getAtlas()},
        {"dish decoration", game::Assets::getAtlasDeco()},
        {"contest", game::Assets::getContest()},
    };
    for (const auto& [what, atlas] : atlases) {
        // The pointer is checked before the size is read through it, and a failure names the atlas
        // concerned.
        ASSERT_TRUE(atlas) << what;
        ASSERT_GT(atlas->size(), 0u) << what;
        int wide = 0;
        const std::string first = widerMargins(*atlas, wide);
        EXPECT_EQ(wide, 0) << what << ": " << wide << " pictures keep clear margins, " << first;
    }
    // Some atlases are dropped by group and others by their own name, through two different calls.
    // The array above still shares ownership, so the pictures themselves cannot go before the test
    // returns.
    for (const char* group : {"street", "deco"}) game::Assets::removeTextureAtlas(group);
    for (const char* atlas : {"Game", "Contest"}) game::Assets::removeAtlas(atlas);
}

// The two tool atlases are resident through every step of every dish: the same holds for them.
TEST(ToolAtlasTest, TheToolsAreStoredWithoutClearMargins) {
    // Both atlases are fetched when the list is built, before the first round starts.
    for (auto atlas : {game::Assets::getAtlasToolR(), game::Assets::getAtlasToolS()}) {
        // As above, an empty atlas must not pass for one without margins.
        ASSERT_GT(atlas->size(), 0u);
        int wide = 0;
        const std::string first = widerMargins(*atlas, wide);
        EXPECT_EQ(wide, 0) << wide << " pictures keep clear margins, " << first;
    }
    // The tool atlases are dropped through the same group name as the shops' cook atlases.
    game::Assets::removeTextureAtlas("cook");
}

// The shared tools the steps name from the two tool atlases.
TEST(ToolAtlasTest, HoldsTheToolsTheStepsName) {
    engine::render::TextureAtlas::clearMissingFrames();
    // The steps take tools from two atlases, and each name is looked up in the one it belongs to.
    // A tool moved to the other atlas fails here even though the picture still exists.
    auto large = game::Assets::getAtlasToolR();
    // For the bowls it is frame 0001 that is asked for, the second of each sequence; the other
    // tools are asked for by frame 0000.
    for (const char* f : {"bowlB0001", "bowlF0001", "potC0000", "panC0000", "steamC0000",
                          "sink0000", "faucet0000", "sinkC0000", "washBowlB0000", "washBowlF0000"})
        EXPECT_TRUE(large->has(f)) << f;
    auto small = game::Assets::getAtlasToolS();
    for (const char* f : {"ladle0000", "tongs0000", "pizza0000"}) EXPECT_TRUE(small->has(f)) << f;
    // The bowl sequences still start with the bowl the other steps show.
    EXPECT_EQ(large->getFrames("bowlB").front().name, "bowlB0000");
    // Frame 0000 must stay first in both bowl sequences. A step that shows the first frame of the
    // clip would otherwise switch to another bowl without any name having gone missing.
    EXPECT_EQ(large->getFrames("bowlF").front().name, "bowlF0000");
    game::Assets::removeTextureAtlas("cook");
}

}  // namespace
