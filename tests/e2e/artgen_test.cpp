#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/media/PictureCodec.h"

namespace fs = std::filesystem;
using engine::media::Bitmap;
using engine::media::PictureCodec;

namespace {

fs::path buildDir() {
    return fs::path(PELIO_ASSET_DIR).parent_path();
}
fs::path artgen() {
    return buildDir() / "tools" / "artgen" / "artgen";
}

int runArtgen(const fs::path& manifest, const fs::path& out, const fs::path& log) {
    pid_t pid = fork();
    if (pid == 0) {
        FILE* e = std::freopen(log.c_str(), "w", stderr);
        (void)e;
        std::string a = artgen().string(), m = manifest.string(), o = out.string();
        char* argv[] = {a.data(), m.data(), o.data(), nullptr};
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Sub {
    int x, y, w, h;
    int fx = 0, fy = 0, fw = 0, fh = 0;
};

class Artgen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(artgen())) << artgen() << " is not built";
        dir = fs::temp_directory_path() /
              ("pelio_artgen_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& json) {
        fs::path p = dir / (name + ".json");
        std::ofstream(p) << json;
        return p;
    }
    std::map<std::string, Sub> frames(const fs::path& xml) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(xml.c_str()));
        std::map<std::string, Sub> out;
        for (auto s : doc.child("TextureAtlas").children("SubTexture"))
            out[s.attribute("name").value()] = {
                s.attribute("x").as_int(),          s.attribute("y").as_int(),
                s.attribute("width").as_int(),      s.attribute("height").as_int(),
                s.attribute("frameX").as_int(),     s.attribute("frameY").as_int(),
                s.attribute("frameWidth").as_int(), s.attribute("frameHeight").as_int()};
        return out;
    }
    fs::path dir;
};

uint32_t centre(const Bitmap& b, const Sub& s) {
    return b.getPixel(s.x + s.w / 2, s.y + s.h / 2);
}

}  // namespace

TEST_F(Artgen, SampleAtlasHasEveryFrameDrawnAsDescribed) {
    fs::path sample = fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases" / "sample.json";
    ASSERT_EQ(runArtgen(sample, dir / "a", dir / "log.txt"), 0) << slurp(dir / "log.txt");
    auto f = frames(dir / "a" / "sample.xml");
    pugi::xml_document doc;
    doc.load_file((dir / "a" / "sample.xml").c_str());
    EXPECT_STREQ(doc.child("TextureAtlas").attribute("imagePath").value(), "sample.png");
    for (const char* n : {"rect_red", "circle_green", "clip_0000", "clip_0001", "clip_0002",
                          "clip_0003", "apple", "btn_up", "btn_down", "ellipse_trim"})
        EXPECT_TRUE(f.count(n)) << n;
    EXPECT_FALSE(f.count("clip_0004"));

    auto png = PictureCodec::decodeFile((dir / "a" / "sample.png").string());
    ASSERT_TRUE(png);
    // Frames lie inside the page and never overlap.
    for (auto& [n, s] : f) {
        EXPECT_LE(s.x + s.w, png->width()) << n;
        EXPECT_LE(s.y + s.h, png->height()) << n;
        for (auto& [m, t] : f)
            if (n < m) {
                EXPECT_FALSE(s.x < t.x + t.w && t.x < s.x + s.w && s.y < t.y + t.h &&
                             t.y < s.y + s.h)
                    << n << " overlaps " << m;
            }
    }
    EXPECT_EQ(f["rect_red"].w, 40);
    EXPECT_EQ(f["rect_red"].h, 30);
    EXPECT_EQ(centre(*png, f["rect_red"]), 0xE03030FFu);
    EXPECT_EQ(centre(*png, f["circle_green"]), 0x40C040FFu);
    // Circle corners are clear, the outline is dark.
    EXPECT_EQ(png->getPixel(f["circle_green"].x, f["circle_green"].y) & 0xFF, 0u);
    EXPECT_EQ(png->getPixel(f["circle_green"].x + 32, f["circle_green"].y + 1), 0x206020FFu);
    // The trimmed ellipse keeps its untrimmed size and offset.
    const Sub& e = f["ellipse_trim"];
    EXPECT_EQ(e.w, 50);
    EXPECT_EQ(e.h, 30);
    EXPECT_EQ(e.fx, -10);
    EXPECT_EQ(e.fy, -15);
    EXPECT_EQ(e.fw, 80);
    EXPECT_EQ(e.fh, 60);
    EXPECT_EQ(f["rect_red"].fw, 0) << "untrimmed frames carry no frame attributes";
    // The emoji is in colour: its pixels are not all one hue.
    const Sub& a = f["apple"];
    int red = 0, green = 0;
    for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) {
            uint32_t p = png->getPixel(x, y);
            int r = p >> 24, g = (p >> 16) & 0xFF, al = p & 0xFF;
            if (al > 200 && r > 150 && g < 90) ++red;
            if (al > 200 && g > 100 && r < 120) ++green;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 5);
    // Labels: the button carries light text over its fill.
    const Sub& b = f["btn_up"];
    int light = 0;
    for (int x = b.x; x < b.x + b.w; ++x)
        if (png->getPixel(x, b.y + b.h / 2) == 0xFFFFFFFFu) ++light;
    EXPECT_GT(light, 5);
    // The clip frames differ in colour.
    EXPECT_NE(png->getPixel(f["clip_0000"].x + 5, f["clip_0000"].y + 24),
              png->getPixel(f["clip_0001"].x + 5, f["clip_0001"].y + 24));

    // Same manifest, same bytes.
    ASSERT_EQ(runArtgen(sample, dir / "b", dir / "log.txt"), 0);
    EXPECT_EQ(slurp(dir / "a" / "sample.png"), slurp(dir / "b" / "sample.png"));
    EXPECT_EQ(slurp(dir / "a" / "sample.xml"), slurp(dir / "b" / "sample.xml"));
}

// A page taller than a band keeps every frame, with its clear border, inside one band of 1024
// rows, and says so; a page with a frame taller than a band has no bands.
TEST_F(Artgen, TallPagesKeepEveryFrameInsideOneBand) {
    struct Case {
        const char* name;
        const char* json;
        bool banded;
    };
    const Case cases[] = {
        {"boxes",
         R"({"padding": 3, "frames": [
              {"name": "box_", "count": 40, "size": [300, 250], "shape": "rect", "fill": "#e03030"},
              {"name": "bar_", "count": 30, "size": [190, 70], "shape": "rect", "fill": "#3030e0"}]})",
         true},
        {"tower",
         R"({"frames": [
              {"name": "tower", "size": [100, 1100], "shape": "rect", "fill": "#30e030"},
              {"name": "box_", "count": 30, "size": [300, 250], "shape": "rect", "fill": "#e03030"}]})",
         false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(runArtgen(write(c.name, c.json), dir / "out", dir / "log.txt"), 0)
            << c.name << ": " << slurp(dir / "log.txt");
        const fs::path xml = dir / "out" / (std::string(c.name) + ".xml");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(xml.c_str()));
        auto png =
            PictureCodec::decodeFile((dir / "out" / (std::string(c.name) + ".png")).string());
        ASSERT_TRUE(png);
        EXPECT_GT(png->height(), 1024) << c.name;
        const int band = doc.child("TextureAtlas").attribute("bandHeight").as_int();
        if (!c.banded) {
            EXPECT_EQ(band, 0) << c.name;
            continue;
        }
        ASSERT_EQ(band, 1024) << c.name;
        const int pad = 3;
        int below = 0;
        for (auto& [n, f] : frames(xml)) {
            EXPECT_EQ((f.y - pad) / band, (f.y + f.h + pad - 1) / band) << n << " at " << f.y;
            if (f.y >= band) ++below;
            // Its border is clear.
            for (int x = f.x - pad; x < f.x + f.w + pad; ++x)
                for (int y : {f.y - pad, f.y + f.h + pad - 1})
                    EXPECT_EQ(png->getPixel(x, y) & 0xFF, 0u) << n << " " << x << "," << y;
        }
        EXPECT_GT(below, 0) << c.name << ": the second band holds frames";
    }
}

TEST_F(Artgen, BadManifestsFailWithAReasonAndWriteNothing) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"{", "bad JSON"},
        {"{\"frames\": []}", "no frames"},
        {"{\"frames\": [{\"name\": \"a\"}]}", "size"},
        {"{\"frames\": [{\"name\": \"a\", \"size\": [4, 4]}, {\"name\": \"a\", \"size\": [4, 4]}]}",
         "twice"},
        {"{\"frames\": [{\"name\": \"a\", \"size\": [4, 4], \"shape\": \"rect\", \"fill\": "
         "\"red\"}]}",
         "'#'"},
        {"{\"frames\": [{\"name\": \"a\", \"size\": [4, 4], \"shape\": \"blob\"}]}",
         "unknown shape"},
        {"{\"frames\": [{\"name\": \"a\", \"size\": [0, 4]}]}", "bad size"},
        {"{\"frames\": [{\"name\": \"a\", \"size\": [99999, 4]}]}", "bad size"},
        {"{\"frames\": [{\"name\": \"big\", \"count\": 5, \"size\": [1500, 1500]}]}",
         "split the manifest"},
        {"{\"frames\": [{\"name\": \"p\", \"size\": [4, 4], \"shape\": \"polygon\", \"points\": "
         "[[0, 0]]}]}",
         "polygon"},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = "bad" + std::to_string(i++);
        fs::path m = write(name, c.json);
        EXPECT_EQ(runArtgen(m, dir / "out", dir / "log.txt"), 1) << c.json;
        EXPECT_NE(slurp(dir / "log.txt").find(c.reason), std::string::npos)
            << c.json << ": " << slurp(dir / "log.txt");
        EXPECT_FALSE(fs::exists(dir / "out" / (name + ".png"))) << c.json;
    }
}

TEST_F(Artgen, RepeatsDefaultsAndLayers) {
    fs::path m = write("rep", R"({
      "defaults": {"size": [20, 10], "shape": "rect"},
      "frames": [
        {"name": "bar_", "count": 3, "start": 1, "each": {"fill": ["#ff0000", "#00ff00"]}},
        {"name": "stack", "size": [30, 30], "shape": "none", "trim": true, "layers": [
          {"shape": "rect", "box": [5, 5, 10, 10], "fill": "#0000ff"},
          {"shape": "rect", "box": [10, 10, 10, 10], "fill": "#ffffff80"}
        ]}
      ]})");
    ASSERT_EQ(runArtgen(m, dir, dir / "log.txt"), 0) << slurp(dir / "log.txt");
    auto f = frames(dir / "rep.xml");
    ASSERT_TRUE(f.count("bar_0001") && f.count("bar_0002") && f.count("bar_0003"));
    EXPECT_FALSE(f.count("bar_0000"));
    auto png = PictureCodec::decodeFile((dir / "rep.png").string());
    ASSERT_TRUE(png);
    EXPECT_EQ(centre(*png, f["bar_0001"]), 0xFF0000FFu);
    EXPECT_EQ(centre(*png, f["bar_0002"]), 0x00FF00FFu);
    EXPECT_EQ(centre(*png, f["bar_0003"]), 0xFF0000FFu);
    const Sub& s = f["stack"];
    EXPECT_EQ(s.w, 15);
    EXPECT_EQ(s.h, 15);
    EXPECT_EQ(s.fx, -5);
    EXPECT_EQ(s.fy, -5);
    EXPECT_EQ(png->getPixel(s.x + 2, s.y + 2), 0x0000FFFFu);
    // Half-transparent white over blue where they overlap.
    uint32_t mix = png->getPixel(s.x + 7, s.y + 7);
    EXPECT_NEAR(int(mix >> 24), 128, 2);
    EXPECT_NEAR(int((mix >> 8) & 0xFF), 255, 1);
    EXPECT_EQ(mix & 0xFF, 0xFFu);
}

TEST_F(Artgen, StarsRegularPolygonsAndLines) {
    fs::path m = write("shapes", R"({"frames": [
      {"name": "star", "size": [64, 64], "shape": "star", "corners": 5, "inner": 0.4, "fill": "#ffd020"},
      {"name": "hex", "size": [60, 60], "shape": "regular", "corners": 6, "fill": "#40a0e0"},
      {"name": "knife", "size": [80, 20], "shape": "line", "from": [6, 10], "to": [74, 10], "width": 8,
       "fill": "#c0c0c0"}]})");
    ASSERT_EQ(runArtgen(m, dir, dir / "log.txt"), 0) << slurp(dir / "log.txt");
    auto f = frames(dir / "shapes.xml");
    auto png = PictureCodec::decodeFile((dir / "shapes.png").string());
    ASSERT_TRUE(png);
    const Sub& st = f["star"];
    EXPECT_EQ(centre(*png, st), 0xFFD020FFu);
    EXPECT_EQ(png->getPixel(st.x + 32, st.y + 5), 0xFFD020FFu) << "top point";
    EXPECT_EQ(png->getPixel(st.x + 32, st.y + 58) & 0xFF, 0u) << "between the two lower points";
    const Sub& hx = f["hex"];
    EXPECT_EQ(png->getPixel(hx.x + 30, hx.y + 2), 0x40A0E0FFu) << "a corner points up";
    EXPECT_EQ(png->getPixel(hx.x + 2, hx.y + 2) & 0xFF, 0u);
    const Sub& k = f["knife"];
    EXPECT_EQ(png->getPixel(k.x + 40, k.y + 10), 0xC0C0C0FFu);
    EXPECT_EQ(png->getPixel(k.x + 40, k.y + 2) & 0xFF, 0u);
    EXPECT_EQ(png->getPixel(k.x + 1, k.y + 10) & 0xFF, 0u) << "round end stops at its radius";
}

// No food, tool or vessel is drawn with words: a player recognises them by shape and colour in
// every language. Words belong to buttons, tabs, signs, titles and the screens' text pictures,
// whose names say so. A layer that is not an object is dropped by the drawing, so a generator
// that nests a helper's list loses that picture without a word.
TEST(ArtManifests, OnlyButtonsSignsTabsAndTextPicturesCarryWords) {
    static const std::regex UI(
        "(Btn|btn_|Tab|Txt|Title|title|Mark|numObj|logo|Slot|Bg|Plus|Minus|Start|ShopName|"
        "shopHouse|"
        "goldObj|interLoad|dustbin|progressBar|XImg|^slot|^clip_)");
    std::vector<std::string> worded, dropped;
    int manifests = 0;
    for (const auto& e :
         fs::directory_iterator(fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases")) {
        if (e.path().extension() != ".json") continue;
        ++manifests;
        auto doc = nlohmann::json::parse(slurp(e.path()), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << e.path();
        std::string atlas = e.path().stem().string();
        for (const auto& f : doc.value("frames", nlohmann::json::array())) {
            std::string name = f.value("name", "");
            bool words = f.contains("label");
            for (const auto& l : f.value("layers", nlohmann::json::array())) {
                if (!l.is_object()) {
                    dropped.push_back(atlas + ":" + name);
                    continue;
                }
                if (l.value("shape", "") == "text") words = true;
            }
            if (words && !std::regex_search(name, UI)) worded.push_back(atlas + ":" + name);
        }
    }
    EXPECT_GT(manifests, 20);
    EXPECT_TRUE(worded.empty()) << ::testing::PrintToString(worded);
    EXPECT_TRUE(dropped.empty()) << ::testing::PrintToString(dropped);
}

// A food in the cooking pictures is drawn as the food, never as a glyph: an emoji laid on an
// oval reads as an icon printed on the food, and a glyph's look changes with the system's font.
// Only the menu cards (the pictures named ...Pic...) may show one.
TEST(ArtManifests, CookingFoodsAreDrawnNotGlyphs) {
    static const std::regex COOK("^cook[0-9]+$");
    std::vector<std::string> glyphs;
    int cooking = 0;
    for (const auto& e :
         fs::directory_iterator(fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases")) {
        std::string atlas = e.path().stem().string();
        if (e.path().extension() != ".json" || !std::regex_match(atlas, COOK)) continue;
        ++cooking;
        auto doc = nlohmann::json::parse(slurp(e.path()), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << e.path();
        for (const auto& f : doc.value("frames", nlohmann::json::array())) {
            std::string name = f.value("name", "");
            bool glyph = f.contains("emoji");
            for (const auto& l : f.value("layers", nlohmann::json::array()))
                if (l.is_object() && l.value("shape", "") == "emoji") glyph = true;
            if (glyph && name.find("Pic") == std::string::npos)
                glyphs.push_back(atlas + ":" + name);
        }
    }
    EXPECT_GE(cooking, 12);
    EXPECT_TRUE(glyphs.empty()) << ::testing::PrintToString(glyphs);
}

// The cooking bubble's text box (140 x 100, centred on its picture) lies wholly inside the
// bubble's white body with a few pixels to spare, so no line of a shrunk text touches the
// border or runs into a rounded corner.
TEST_F(Artgen, TheSpeechBubbleHoldsItsTextBoxInsideItsBody) {
    const fs::path atlases = fs::path(PELIO_ASSET_DIR) / "atlases";
    auto f = frames(atlases / "cookui.xml");
    ASSERT_TRUE(f.count("speechBubble0000"));
    const Sub& b = f["speechBubble0000"];
    ASSERT_EQ(b.fw, 0) << "the bubble is stored untrimmed";
    auto png = PictureCodec::decodeFile((atlases / "cookui.png").string());
    ASSERT_TRUE(png);
    constexpr int W = 140, H = 100, SPARE = 3;
    const int left = (b.w - W) / 2, top = (b.h - H) / 2;
    int outside = 0;
    for (int y = top - SPARE; y < top + H + SPARE; ++y)
        for (int x = left - SPARE; x < left + W + SPARE; ++x) {
            uint32_t p = png->getPixel(b.x + x, b.y + y);
            // White and opaque: the body, not its outline or the page behind it.
            if ((p & 0xff) < 250 || (p >> 24) < 240 || ((p >> 16) & 0xff) < 240) ++outside;
        }
    EXPECT_EQ(outside, 0);
}

// The fruit the cake's board step cuts is the fruit its plating lays on: each picture the
// plating reveals for that fruit's toppings (and the carried handful) is drawn in the body
// colour the board's pictures share, and none in the colour of the other cake's fruit.
TEST(ArtManifests, TheCakesToppingsAreTheFruitItsBoardCut) {
    auto frames = [](const std::string& atlas) {
        auto doc = nlohmann::json::parse(
            slurp(fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases" / (atlas + ".json")), nullptr,
            false);
        std::map<std::string, std::set<std::string>> fills;
        for (const auto& f : doc.value("frames", nlohmann::json::array()))
            for (const auto& l : f.value("layers", nlohmann::json::array()))
                if (l.is_object() && l.contains("fill") && l["fill"].is_string())
                    fills[f.value("name", "")].insert(l["fill"].get<std::string>());
        return fills;
    };
    const auto cut = frames("cut"), cake = frames("cook9");
    // The colour every picture of a fruit on the board shares.
    auto body = [&](const std::vector<std::string>& names) {
        std::set<std::string> common;
        bool first = true;
        for (const auto& n : names) {
            auto it = cut.find(n);
            EXPECT_NE(it, cut.end()) << n;
            if (it == cut.end()) continue;
            if (first) common = it->second;
            std::set<std::string> keep;
            for (const auto& c : common)
                if (it->second.count(c)) keep.insert(c);
            common = keep;
            first = false;
        }
        return common;
    };
    struct Case {
        const char* menu;
        std::vector<std::string> board, plated;
    };
    // Menu 0 cuts strawberries; its toppings 0 and 1 show list A's frames 1 to 4. Menu 5 cuts
    // blueberries; its toppings 14 and 15 show list F's frames 1, 3 and 4.
    const Case cases[] = {
        {"strawberry",
         {"strawberry0000", "strawberryH0000"},
         {"cakeA10000", "cakeA20000", "cakeA30000", "cakeA40000", "mat00000", "mat10000"}},
        {"blueberry",
         {"blueberry0000", "blueberry0004"},
         {"cakeF10000", "cakeF30000", "cakeF40000", "mat140000", "mat150000"}},
    };
    const std::set<std::string> colours[] = {body(cases[0].board), body(cases[1].board)};
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(colours[i].empty()) << cases[i].menu;
        for (const auto& name : cases[i].plated) {
            auto it = cake.find(name);
            ASSERT_NE(it, cake.end()) << name;
            bool own = false, other = false;
            for (const auto& c : it->second) {
                own = own || colours[i].count(c) > 0;
                other = other || colours[1 - i].count(c) > 0;
            }
            EXPECT_TRUE(own) << cases[i].menu << ": " << name;
            EXPECT_FALSE(other) << cases[i].menu << ": " << name;
        }
    }
}
