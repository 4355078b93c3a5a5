#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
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
        {"{\"frames\": [{\"name\": \"a\", \"size\": [4, 4], \"trim\": -1}]}", "'trim'"},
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

// A count of clear pixels to keep round the paint, where the picture has them: none beyond its
// edges.
TEST_F(Artgen, ATrimCanKeepClearPixelsRoundThePaint) {
    fs::path m = write("keep", R"({
      "frames": [
        {"name": "tight", "size": [30, 20], "trim": true, "shape": "rect", "box": [0, 5, 10, 8],
         "fill": "#0000ff", "outline": "none"},
        {"name": "kept", "size": [30, 20], "trim": 2, "shape": "rect", "box": [0, 5, 10, 8],
         "fill": "#0000ff", "outline": "none"},
        {"name": "inside", "size": [30, 20], "trim": 1, "shape": "rect", "box": [7, 5, 10, 8],
         "fill": "#0000ff", "outline": "none"}
      ]})");
    ASSERT_EQ(runArtgen(m, dir, dir / "log.txt"), 0) << slurp(dir / "log.txt");
    auto f = frames(dir / "keep.xml");
    struct Want {
        const char* name;
        int paintX;  // the paint's left edge in the untrimmed picture (its top is 5)
        int fx, fy, w, h;
    };
    const Want wants[] = {
        {"tight", 0, 0, -5, 10, 8}, {"kept", 0, 0, -3, 12, 12}, {"inside", 7, -6, -4, 12, 10}};
    auto png = PictureCodec::decodeFile((dir / "keep.png").string());
    ASSERT_TRUE(png);
    for (const Want& want : wants) {
        SCOPED_TRACE(want.name);
        const Sub& s = f[want.name];
        EXPECT_EQ(s.fx, want.fx);
        EXPECT_EQ(s.fy, want.fy);
        EXPECT_EQ(s.w, want.w);
        EXPECT_EQ(s.h, want.h);
        EXPECT_EQ(s.fw, 30);
        EXPECT_EQ(s.fh, 20);
        // The paint lies where its untrimmed place says; what is kept round it is clear.
        const int x = s.x + want.paintX + s.fx, y = s.y + 5 + s.fy;
        EXPECT_EQ(png->getPixel(x, y), 0x0000FFFFu);
        if (x > s.x) {
            EXPECT_EQ(png->getPixel(x - 1, y) & 0xFF, 0u);
        }
        if (y > s.y) {
            EXPECT_EQ(png->getPixel(x, y - 1) & 0xFF, 0u);
        }
    }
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

// The pictures the game shows in every language (one frame for all, unlike the buttons that
// come as a Korean, an English and a Japanese frame) carry no word of any language: a Korean
// "mail" under the mailbox or an English "Price" on the panel is wrong for two players of three.
TEST(ArtManifests, APictureShownInEveryLanguageCarriesNoWords) {
    struct Shown {
        const char* atlas;
        std::vector<std::string> frames;
    };
    std::vector<std::string> houses;
    for (int s = 0; s < 12; ++s)
        for (const char* f : {"_0000", "_0001"})
            houses.push_back("shopHouse" + std::to_string(s) + f);
    const std::vector<Shown> table = {
        {"game", {"postBtn0000", "interLoad0000"}},
        {"popup", {"soundOnOffBtn0000", "soundOnOffBtn0001"}},
        {"deco",
         {"stickeTab0000", "stickeTab0001", "penTab0000", "penTab0001", "dustbin0000",
          "dustbin0001"}},
        {"street", {"popMenuBtn0000", "popMenuBg0000"}},
        {"street_ani", houses},
    };
    // Two Latin letters in a row, or any Hangul, kana or kanji.
    auto hasWord = [](const std::string& w) {
        int latin = 0;
        for (size_t i = 0; i < w.size();) {
            unsigned char c = static_cast<unsigned char>(w[i]);
            char32_t cp = c;
            size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (n > 1) {
                cp = c & (0xFF >> (n + 1));
                for (size_t k = 1; k < n && i + k < w.size(); ++k)
                    cp = (cp << 6) | (static_cast<unsigned char>(w[i + k]) & 0x3F);
            }
            i += n;
            bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
            latin = letter ? latin + 1 : 0;
            if (latin >= 2 || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x3040 && cp <= 0x30FF) ||
                (cp >= 0x4E00 && cp <= 0x9FFF))
                return true;
        }
        return false;
    };
    for (const auto& [atlas, names] : table) {
        auto doc = nlohmann::json::parse(slurp(fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases" /
                                               (std::string(atlas) + ".json")),
                                         nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << atlas;
        const nlohmann::json frames = doc.value("frames", nlohmann::json::array());
        for (const auto& name : names) {
            const nlohmann::json* frame = nullptr;
            for (const auto& f : frames)
                if (f.value("name", "") == name) frame = &f;
            ASSERT_NE(frame, nullptr) << atlas << ":" << name;
            std::vector<std::string> words;
            if (frame->contains("label")) words.push_back((*frame)["label"].get<std::string>());
            for (const auto& l : frame->value("layers", nlohmann::json::array()))
                if (l.is_object() && l.value("shape", "") == "text")
                    words.push_back(l.value("text", ""));
            for (const auto& w : words)
                EXPECT_FALSE(hasWord(w)) << atlas << ":" << name << " says \"" << w << "\"";
        }
    }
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

// A solid food's marks are drawn as what they are, never as a letter: a stroke of joined lines
// that winds round on itself (the rolled egg's layers drawn as a spiral) reads as a glyph
// printed on the food. The board's foods and the nigiri toppings carry none; a stirred pool's
// swirl is not a solid food.
TEST(ArtManifests, NoSolidFoodCarriesAStrokeThatWindsLikeALetter) {
    constexpr double WINDS = 270;  // degrees a joined stroke may turn, all told, one way
    std::vector<std::string> wound;
    int looked = 0;
    auto look = [&](const std::string& atlas, const std::regex& names) {
        auto doc = nlohmann::json::parse(
            slurp(fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases" / (atlas + ".json")), nullptr,
            false);
        ASSERT_FALSE(doc.is_discarded()) << atlas;
        for (const auto& f : doc.value("frames", nlohmann::json::array())) {
            const std::string name = f.value("name", "");
            if (!std::regex_search(name, names)) continue;
            ++looked;
            double turn = 0, most = 0;
            const nlohmann::json* prev = nullptr;
            for (const auto& l : f.value("layers", nlohmann::json::array())) {
                const bool joined =
                    prev && l.value("shape", "") == "line" && prev->value("shape", "") == "line" &&
                    (*prev)["to"] == l["from"] && prev->value("fill", "") == l.value("fill", "");
                if (joined) {
                    const double a = std::atan2(
                        (*prev)["to"][1].get<double>() - (*prev)["from"][1].get<double>(),
                        (*prev)["to"][0].get<double>() - (*prev)["from"][0].get<double>());
                    const double b =
                        std::atan2(l["to"][1].get<double>() - l["from"][1].get<double>(),
                                   l["to"][0].get<double>() - l["from"][0].get<double>());
                    turn += std::remainder(b - a, 2 * M_PI);
                } else {
                    turn = 0;
                }
                most = std::max(most, std::abs(turn) * 180 / M_PI);
                prev = &l;
            }
            if (most > WINDS) wound.push_back(atlas + ":" + name + " " + std::to_string(most));
        }
    };
    look("cut", std::regex("."));
    look("cook6", std::regex("^sushiMat"));
    EXPECT_GT(looked, 50);
    EXPECT_TRUE(wound.empty()) << ::testing::PrintToString(wound);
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

namespace {

using Frames = std::map<std::string, nlohmann::json>;

Frames manifest(const std::string& atlas) {
    auto doc = nlohmann::json::parse(
        slurp(fs::path(PELIO_SOURCE_DIR) / "assets" / "atlases" / (atlas + ".json")), nullptr,
        false);
    Frames out;
    for (const auto& f : doc.value("frames", nlohmann::json::array())) out[f.value("name", "")] = f;
    return out;
}

const nlohmann::json& frameOf(const Frames& fs, const std::string& name) {
    static const nlohmann::json none = nlohmann::json::object();
    auto it = fs.find(name);
    EXPECT_NE(it, fs.end()) << name;
    return it == fs.end() ? none : it->second;
}

struct Box {
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    bool empty() const { return r < l; }
    double area() const { return empty() ? 0 : (r - l) * (b - t); }
    void add(double x, double y) {
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    }
};

// The box a layer draws in, in its frame's pixels.
Box layerBox(const nlohmann::json& l) {
    Box b;
    if (l.contains("box")) {
        auto v = l["box"];
        b.add(v[0].get<double>(), v[1].get<double>());
        b.add(v[0].get<double>() + v[2].get<double>(), v[1].get<double>() + v[3].get<double>());
    } else if (l.contains("points")) {
        for (const auto& p : l["points"]) b.add(p[0].get<double>(), p[1].get<double>());
    } else if (l.contains("from")) {
        double w = l.value("width", 0.0) / 2;
        for (const char* k : {"from", "to"}) {
            b.add(l[k][0].get<double>() - w, l[k][1].get<double>() - w);
            b.add(l[k][0].get<double>() + w, l[k][1].get<double>() + w);
        }
    }
    return b;
}

// Everything a frame draws, placed with the frame centred at (cx, cy) on the stage.
Box drawnAt(const nlohmann::json& f, double cx, double cy) {
    Box all;
    for (const auto& l : f.value("layers", nlohmann::json::array())) {
        Box b = layerBox(l);
        if (b.empty()) continue;
        all.add(b.l, b.t), all.add(b.r, b.b);
    }
    if (all.empty() || !f.contains("size")) return all;
    double dx = cx - f["size"][0].get<double>() / 2, dy = cy - f["size"][1].get<double>() / 2;
    return {all.l + dx, all.t + dy, all.r + dx, all.b + dy};
}

// How long a polygon is against how thick: a stick is long and thin, a cube or a slab is not.
double elongation(const nlohmann::json& l) {
    if (l.value("shape", "") != "polygon") return 0;
    std::vector<std::pair<double, double>> p;
    for (const auto& q : l["points"]) p.emplace_back(q[0].get<double>(), q[1].get<double>());
    double area = 0, len = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        area += a.first * b.second - b.first * a.second;
        for (const auto& c : p)
            len = std::max(len, std::hypot(a.first - c.first, a.second - c.second));
    }
    area = std::abs(area) / 2;
    return area > 0 ? len * len / area : 0;
}

// The sticks of one fill a frame draws.
int sticksOf(const nlohmann::json& f, const std::string& fill) {
    int n = 0;
    for (const auto& l : f.value("layers", nlohmann::json::array()))
        if (l.value("fill", "") == fill && elongation(l) >= 2.5) ++n;
    return n;
}

std::string firstFill(const nlohmann::json& f) {
    auto ls = f.value("layers", nlohmann::json::array());
    return ls.empty() ? std::string() : ls[0].value("fill", "");
}

// Every colour a frame's layers are filled with.
std::set<std::string> fills(const nlohmann::json& f) {
    std::set<std::string> out;
    for (const auto& l : f.value("layers", nlohmann::json::array()))
        if (l.contains("fill") && l["fill"].is_string() && l["fill"] != "none")
            out.insert(l["fill"]);
    return out;
}

}  // namespace

// The potato the board cuts is the potato the pans fry and the plate serves: the board throws
// long sticks, and the fries' pan (hamburger shop) and the pork cutlet's pan take sticks of the
// same flesh in, give sticks of one fried colour out, and that colour's sticks lie on the plate;
// the pizza whose board cuts a potato is topped with those sticks.
TEST(ArtManifests, TheBoardsPotatoSticksAreWhatThePansFryAndThePlateServes) {
    const auto cut = manifest("cut"), burger = manifest("cook4"), cutlet = manifest("cook7");
    const auto& piece = frameOf(cut, "pPotato0000");
    std::string flesh;
    for (const auto& l : piece.value("layers", nlohmann::json::array()))
        if (elongation(l) >= 2.5) flesh = l.value("fill", "");
    ASSERT_FALSE(flesh.empty()) << "the board's potato piece is no stick";
    struct Pan {
        const Frames& atlas;
        const char *raw, *done;
        int sticks;  // at least this many in each picture
    };
    const Pan pans[] = {{burger, "frypanMat30000", "frypanMat30001", 5},
                        {burger, "roastMat40000", "roastMat40001", 3},
                        {cutlet, "frypanMat00000", "frypanMat00001", 5},
                        {cutlet, "roastMat00000", "roastMat00001", 2}};
    std::set<std::string> fried;
    for (const auto& p : pans) {
        EXPECT_GE(sticksOf(frameOf(p.atlas, p.raw), flesh), p.sticks) << p.raw;
        const auto& done = frameOf(p.atlas, p.done);
        for (const auto& l : done.value("layers", nlohmann::json::array()))
            if (elongation(l) >= 2.5) fried.insert(l.value("fill", ""));
    }
    ASSERT_EQ(fried.size(), 1u) << ::testing::PrintToString(fried);
    const std::string golden = *fried.begin();
    EXPECT_NE(golden, flesh);
    for (const auto& p : pans)
        EXPECT_GE(sticksOf(frameOf(p.atlas, p.done), golden), p.sticks) << p.done;
    // The bacon and potato pizza is topped with the sticks its board cut.
    EXPECT_GE(sticksOf(frameOf(manifest("cook1"), "mat130000"), flesh), 2) << "the pizza's potato";
    // The pork cutlet's third item carries the board's six sticks and leaves them on the plate
    // in two heaps of three.
    const std::pair<const char*, int> plated[] = {
        {"dishMat20000", 6}, {"dishMat1_40000", 3}, {"dishMat1_60000", 3}};
    for (const auto& [name, sticks] : plated)
        EXPECT_GE(sticksOf(frameOf(cutlet, name), golden), sticks) << name;
}

// Each cutlet lies whole on its plate, about as large as it was breaded, with everything
// else the plating lays beside it; the pork cutlet's sauce is poured over it. Places (the
// plating's table): the dish (240,530) and, per menu, the cutlet first, then the other pieces.
TEST(ArtManifests, EveryCutletLiesWholeOnItsPlate) {
    const auto f = manifest("cook7");
    const auto& dish = frameOf(f, "dish0000");
    ASSERT_TRUE(dish.contains("size"));
    const double rx = dish["size"][0].get<double>() / 2, ry = dish["size"][1].get<double>() / 2;
    auto onDish = [&](double x, double y) {
        return std::pow((x - 240) / rx, 2) + std::pow((y - 530) / ry, 2) <= 1.0;
    };
    auto edgesOnDish = [&](const Box& b) {
        const double mx = (b.l + b.r) / 2, my = (b.t + b.b) / 2;
        return onDish(b.l, my) && onDish(b.r, my) && onDish(mx, b.t) && onDish(mx, b.b);
    };
    // Per menu: the cutlet's centre, then the centres of the other pieces, 2nd to last.
    struct Plate {
        int menu;
        double x, y;
        std::vector<std::pair<double, double>> others;
    };
    const Plate plates[] = {
        {1, 240, 420, {{350, 480}, {220, 570}, {200, 510}, {210, 515}, {295, 560}}},
        {2, 180, 440, {{295, 445}, {220, 550}, {255, 520}, {190, 525}, {270, 560}}},
        {3, 200, 425, {{320, 455}, {175, 535}, {230, 530}, {315, 540}}},
        {4, 170, 440, {{300, 450}, {205, 555}, {250, 540}}},
    };
    auto piece = [](int menu, size_t k, int frame = 0) {
        char name[32];
        std::snprintf(name, sizeof name, "dishMat%d_%zu%04d", menu, k, frame);
        return std::string(name);
    };
    for (const auto& p : plates) {
        char tray[32];
        std::snprintf(tray, sizeof tray, "trayMat%d0002", p.menu - 1);
        const Box cutlet = drawnAt(frameOf(f, piece(p.menu, 1)), p.x, p.y);
        const Box breaded = drawnAt(frameOf(f, tray), 0, 0);
        ASSERT_FALSE(cutlet.empty()) << piece(p.menu, 1);
        EXPECT_TRUE(edgesOnDish(cutlet)) << piece(p.menu, 1) << " " << cutlet.l << "," << cutlet.t
                                         << " - " << cutlet.r << "," << cutlet.b;
        EXPECT_GE(cutlet.area(), 0.8 * breaded.area()) << piece(p.menu, 1);
        for (size_t k = 0; k < p.others.size(); ++k) {
            // A piece that changes (the sauced lemons) is on the dish in each of its frames.
            for (int fr = 0; fr < 2; ++fr) {
                const auto name = piece(p.menu, k + 2, fr);
                if (fr > 0 && !f.count(name)) continue;
                const auto [x, y] = p.others[k];
                EXPECT_TRUE(edgesOnDish(drawnAt(frameOf(f, name), x, y))) << name;
            }
        }
    }
    struct Placed {
        const char* name;
        double x, y;
    };
    const Box pork = drawnAt(frameOf(f, "dishMat1_10000"), 240, 420);
    for (const Placed& p :
         {Placed{"dishMat1_30000", 220, 570}, Placed{"dishMat1_50000", 210, 515}}) {
        const Box s = drawnAt(frameOf(f, p.name), p.x, p.y);
        const double w = std::min(s.r, pork.r) - std::max(s.l, pork.l);
        const double h = std::min(s.b, pork.b) - std::max(s.t, pork.t);
        const double over = w > 0 && h > 0 ? w * h : 0;
        EXPECT_GE(over, 0.9 * s.area()) << p.name << " is not poured over the cutlet";
    }
}

// What each cutlet's earlier steps made is what its plate shows: the curry chicken's curry
// carries the carrot and the potato cubes its board cut (through the pot), each salad bowl's
// mix what went into the bowl, the fish cutlet's sauce its corn salad, and the cheese roll
// cutlet is the fried roll its board sliced, each slice showing the pork, cheese and paprika
// rolled in it.
TEST(ArtManifests, TheCutletPlatesCarryWhatTheirStepsMade) {
    const auto cut = manifest("cut"), f = manifest("cook7");
    auto carries = [&](const nlohmann::json& onto, const std::string& what) {
        const auto has = fills(onto);
        return has.count(what) > 0;
    };
    const std::string potato = firstFill(frameOf(cut, "cPotato0000")),
                      carrot = firstFill(frameOf(f, "potCarrot0000")),
                      pepperG = firstFill(frameOf(f, "bowlPaprika00000")),
                      pepperR = firstFill(frameOf(f, "bowlPaprika10000")),
                      onion = firstFill(frameOf(f, "bowlOnion0000"));
    for (const char* name : {"potPotato0000", "potCurryMix0000", "dishMat2_30000"})
        EXPECT_TRUE(carries(frameOf(f, name), potato)) << name << ": the board's potato";
    for (const char* name : {"potCurryMix0000", "dishMat2_30000"})
        EXPECT_TRUE(carries(frameOf(f, name), carrot)) << name << ": the carrot";
    // The bowls' mixes hold what went into them, and nothing that did not.
    const std::string corn = firstFill(frameOf(f, "bowlCorn0000")),
                      cucumber = firstFill(frameOf(f, "bowlCucumberChop0000")),
                      egg = firstFill(frameOf(f, "bowlEggG0000"));
    for (const auto& c : {corn, onion, pepperG, pepperR}) {
        EXPECT_TRUE(carries(frameOf(f, "bowlCornMix0000"), c)) << "the corn salad lacks " << c;
        EXPECT_TRUE(carries(frameOf(f, "dishMat3_40000"), c)) << "the fish's sauce lacks " << c;
    }
    EXPECT_FALSE(carries(frameOf(f, "bowlCornMix0000"), cucumber));
    for (const auto& c : {onion, cucumber, egg})
        EXPECT_TRUE(carries(frameOf(f, "bowlOnionMix0000"), c)) << "the egg salad lacks " << c;
    EXPECT_FALSE(carries(frameOf(f, "bowlOnionMix0000"), pepperR));
    EXPECT_EQ(firstFill(frameOf(cut, "roll0000")), firstFill(frameOf(f, "panFMat30001")))
        << "the board's roll is not the fried roll";
    const auto slice = fills(frameOf(cut, "pRoll0000"));
    for (const char* name : {"dishMat4_10000", "dishMat70000"}) {
        const auto plated = fills(frameOf(f, name));
        for (const auto& c : slice) {
            if (c.size() != 7) continue;  // the highlight's see-through white
            EXPECT_TRUE(plated.count(c)) << name << " lacks " << c;
        }
    }
}

// The mayonnaise is squeezed over the salad as a thin wavy line, not laid as a flat band.
TEST(ArtManifests, TheSaladsMayonnaiseIsASqueezedLine) {
    const auto f = manifest("cook7");
    const auto& mayo = frameOf(f, "bowlMayo0000");
    // The cream's strokes, joined where one ends and the next begins.
    std::vector<std::vector<std::pair<double, double>>> lines;
    double widest = 0;
    for (const auto& l : mayo.value("layers", nlohmann::json::array())) {
        if (l.value("shape", "") != "line" || l.value("fill", "") != "#fffff0") continue;
        widest = std::max(widest, l.value("width", 0.0));
        std::pair<double, double> a{l["from"][0].get<double>(), l["from"][1].get<double>()},
            b{l["to"][0].get<double>(), l["to"][1].get<double>()};
        if (lines.empty() || lines.back().back() != a) lines.push_back({a});
        lines.back().push_back(b);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(widest, 8);
    double most = 0;
    for (const auto& pts : lines) {
        double turn = 0;
        for (size_t i = 2; i < pts.size(); ++i) {
            double a0 = std::atan2(pts[i - 1].second - pts[i - 2].second,
                                   pts[i - 1].first - pts[i - 2].first);
            double a1 =
                std::atan2(pts[i].second - pts[i - 1].second, pts[i].first - pts[i - 1].first);
            double d = std::remainder(a1 - a0, 2 * M_PI);
            turn += std::abs(d);
        }
        most = std::max(most, turn * 180 / M_PI);
    }
    EXPECT_GE(most, 180) << "no stroke of the mayonnaise waves";
}

// The bulgogi burger's patty is a round patty on the grill, raw and grilled, and the grilled
// patty is the one in the burger.
TEST(ArtManifests, TheGrilledPattyIsRoundAndIsTheBurgersPatty) {
    const auto f = manifest("cook4");
    for (const char* name : {"gridironMat00000", "gridironMat00001"}) {
        const auto& fr = frameOf(f, name);
        auto ls = fr.value("layers", nlohmann::json::array());
        ASSERT_FALSE(ls.empty()) << name;
        EXPECT_EQ(ls[0].value("shape", ""), "ellipse") << name;
        const Box b = layerBox(ls[0]);
        const double frame = fr["size"][0].get<double>() * fr["size"][1].get<double>();
        EXPECT_GE(b.area(), 0.5 * frame) << name;
        EXPECT_LE((b.r - b.l) / (b.b - b.t), 2.0) << name;
    }
    EXPECT_EQ(firstFill(frameOf(f, "gridironMat00001")), firstFill(frameOf(f, "mat00000")));
    EXPECT_NE(firstFill(frameOf(f, "gridironMat00000")), firstFill(frameOf(f, "gridironMat00001")));
}

// The tteokbokki is served with the green onion the board cut in it, and both halves of the
// egg the board cut are what the player lays on it.
TEST(ArtManifests, TheTteokbokkiCarriesItsGreenOnionAndBothEggHalves) {
    const auto cut = manifest("cut"), snack = manifest("cook5");
    std::set<std::string> leek;
    for (const auto& l : frameOf(cut, "pLeek10000").value("layers", nlohmann::json::array()))
        if (l.contains("fill") && l["fill"].is_string() && l["fill"] != "none")
            leek.insert(l["fill"]);
    ASSERT_FALSE(leek.empty());
    int rings = 0;
    for (const auto& l :
         frameOf(snack, "dishTteokbokki0000").value("layers", nlohmann::json::array()))
        if (l.contains("fill") && l["fill"].is_string() && leek.count(l["fill"])) ++rings;
    EXPECT_GE(rings, 3) << "no green onion on the dish";
    const std::string yolk = "#ffb820";
    for (const char* name : {"dishEgg0000", "dishMat00000"}) {
        int yolks = 0;
        for (const auto& l : frameOf(snack, name).value("layers", nlohmann::json::array()))
            if (l.value("fill", "") == yolk) ++yolks;
        EXPECT_EQ(yolks, 2) << name;
    }
}

// The toast is plated as the toaster browned it: both slices on the plate are the toasted
// slice's crust, crumb and grill lines, not the pale bread it started as.
TEST(ArtManifests, TheToastPlatedIsTheSliceTheToasterBrowned) {
    const auto f = manifest("cook0");
    const auto toasted = fills(frameOf(f, "loafBread0002")),
               plated = fills(frameOf(f, "bread0000"));
    for (const auto& c : toasted) EXPECT_TRUE(plated.count(c)) << "the plated slice lacks " << c;
    for (const auto& c : fills(frameOf(f, "loafBread0000")))
        EXPECT_FALSE(plated.count(c)) << "the plated slice keeps the raw bread's " << c;
}

// The egg laid on the bacon-egg toast is the egg its pan fried: the same round white and yolk.
TEST(ArtManifests, TheToastsEggIsTheEggThePanFried) {
    const auto f = manifest("cook0");
    const auto fried = fills(frameOf(f, "roastMat10001")), laid = fills(frameOf(f, "mat0001"));
    for (const auto& c : fried) EXPECT_TRUE(laid.count(c)) << "the toast's egg lacks " << c;
}

// The green salad its bowl made is the one every cutlet plate serves: the salad item and each
// plate's salad carry the lettuce, the cucumber, the tomato and the mayonnaise of the bowl's
// layers; and the tomato goes into the bowl as the halves its board cut.
TEST(ArtManifests, EveryCutletPlateServesTheBowlsGreenSalad) {
    const auto cut = manifest("cut"), f = manifest("cook7");
    const std::string lettuce = firstFill(frameOf(f, "bowlLettuce0000")),
                      cucumber = firstFill(frameOf(f, "bowlCucumber0000")),
                      tomato = firstFill(frameOf(f, "bowlTomato0000"));
    const auto mayo = fills(frameOf(f, "bowlMayo0000"));
    const auto flesh = fills(frameOf(cut, "tomatoS0001"));
    bool halves = false;
    for (const auto& c : fills(frameOf(f, "bowlTomato0000")))
        halves = halves || (c != tomato && flesh.count(c) > 0);
    EXPECT_TRUE(halves) << "the bowl's tomato shows no cut face of the board's halves";
    for (const char* name :
         {"dishMat10000", "dishMat1_20000", "dishMat2_20000", "dishMat3_20000", "dishMat4_20000"}) {
        const auto has = fills(frameOf(f, name));
        for (const auto& c : {lettuce, cucumber, tomato})
            EXPECT_TRUE(has.count(c)) << name << " lacks " << c;
        bool mayonnaise = false;
        for (const auto& c : mayo) mayonnaise = mayonnaise || has.count(c) > 0;
        EXPECT_TRUE(mayonnaise) << name << " lacks the mayonnaise";
    }
}

// The wide pot of the tteokbokki takes, one by one, the four foods its board cut: each of its
// four layers is that food (the board piece's own colour, no boiled egg, which comes only
// later), and each lies in a part of the pot of its own, so none is hidden under the others.
// The layers share one centre, the pot's contents at (240,465).
TEST(ArtManifests, TheWidePotHoldsEachFoodTheBoardCutInAPlaceOfItsOwn) {
    const auto cut = manifest("cut"), snack = manifest("cook5");
    const char* board[] = {"pTteok00000", "pFishCake0000", "pOnion0000", "pLeek10000"};
    const std::string yolk = "#ffb820";
    std::vector<Box> at;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "widePotMMat" + std::to_string(i) + "0000";
        const auto& layer = frameOf(snack, name);
        const auto has = fills(layer);
        EXPECT_TRUE(has.count(firstFill(frameOf(cut, board[i])))) << name << " is not " << board[i];
        EXPECT_FALSE(has.count(yolk)) << name << " holds a yolk";
        at.push_back(drawnAt(layer, 240, 465));
        ASSERT_FALSE(at.back().empty()) << name;
    }
    for (size_t a = 0; a < at.size(); ++a)
        for (size_t b = a + 1; b < at.size(); ++b) {
            const double w = std::min(at[a].r, at[b].r) - std::max(at[a].l, at[b].l);
            const double h = std::min(at[a].b, at[b].b) - std::max(at[a].t, at[b].t);
            const double over = w > 0 && h > 0 ? w * h : 0;
            EXPECT_LE(over, 0.2 * std::min(at[a].area(), at[b].area()))
                << "layers " << a << " and " << b << " lie over each other";
        }
}

// The plated slice is a slice of the pie the player baked, finished and cut: its top is what
// the pie's top shows in its middle (the open filling, or the closed crust), the apple pie's
// lattice strips run over it, and what was laid on the pie lies on the slice.
TEST(ArtManifests, ThePlatedSliceIsASliceOfThePieBakedAndCut) {
    const auto f = manifest("cook12");
    for (int m = 0; m < 6; ++m) {
        char pie[32], piece[32];
        std::snprintf(pie, sizeof pie, "pie%04d", m);
        std::snprintf(piece, sizeof piece, "piePiece%04d", m);
        const auto& whole = frameOf(f, pie);
        ASSERT_TRUE(whole.contains("size")) << pie;
        const double w = whole["size"][0].get<double>(), h = whole["size"][1].get<double>();
        // The topmost large surface under the pie's middle, and the strips laid over it.
        std::string top;
        std::set<std::string> strips;
        for (const auto& l : whole.value("layers", nlohmann::json::array())) {
            const std::string shape = l.value("shape", ""), fill = l.value("fill", "none");
            if (shape == "line" && l.value("width", 0.0) >= 10) strips.insert(fill);
            if ((shape != "ellipse" && shape != "polygon") || fill == "none") continue;
            const Box b = layerBox(l);
            if (b.area() >= 0.25 * w * h && b.l < w / 2 && b.r > w / 2 && b.t < h / 2 &&
                b.b > h / 2)
                top = fill;
        }
        ASSERT_FALSE(top.empty()) << pie;
        // The slice's widest surface is the pie's top (its cut faces are drawn under it).
        const auto& slice = frameOf(f, piece);
        std::string sliceTop;
        double widest = 0;
        for (const auto& l : slice.value("layers", nlohmann::json::array())) {
            const std::string shape = l.value("shape", ""), fill = l.value("fill", "none");
            if ((shape != "ellipse" && shape != "polygon") || fill == "none") continue;
            if (const double a = layerBox(l).area(); a > widest) widest = a, sliceTop = fill;
        }
        EXPECT_EQ(sliceTop, top) << piece;
        int laid = 0;
        for (const auto& l : slice.value("layers", nlohmann::json::array()))
            if (l.value("shape", "") == "line" && strips.count(l.value("fill", ""))) ++laid;
        EXPECT_EQ(laid >= 3, !strips.empty()) << piece << ": " << laid << " strips";
    }
    // What the finishing step put on each pie before the cut (sugar sieved over menus 0, 2
    // and 3, the star laid on menu 4, cheese grated and parsley shaken over menu 5) is on its
    // slice too.
    const std::map<int, std::vector<std::string>> toppings = {
        {0, {"pieSugar0000"}},
        {2, {"pieSugar0000"}},
        {3, {"pieSugar0000"}},
        {4, {"pieStar0000"}},
        {5, {"pieCheese0000", "pieParsley0000"}}};
    for (const auto& [m, names] : toppings) {
        char piece[32];
        std::snprintf(piece, sizeof piece, "piePiece%04d", m);
        const auto slice = fills(frameOf(f, piece));
        for (const auto& name : names) {
            bool shown = false;
            for (const auto& c : fills(frameOf(f, name))) shown = shown || slice.count(c) > 0;
            EXPECT_TRUE(shown) << piece << " lacks " << name;
        }
    }
}

// The apple pie's lattice is the one its strips were laid as: in the oven, unbaked and baked,
// and finished before the cut, every strip runs the way one of the laid strips ran, and both
// ways of them are there (not a square grid).
TEST(ArtManifests, TheBakedLatticeRunsTheWayItsStripsWereLaid) {
    auto angle = [](const nlohmann::json& l) {
        const double dx = l["to"][0].get<double>() - l["from"][0].get<double>();
        const double dy = l["to"][1].get<double>() - l["from"][1].get<double>();
        double a = std::atan2(dy, dx) * 180 / std::numbers::pi;
        return a < 0 ? a + 180 : a;  // a strip has no head: 0..180
    };
    auto widestLine = [](const nlohmann::json& f) {
        const nlohmann::json* best = nullptr;
        if (!f.contains("layers")) return best;
        for (const auto& l : f["layers"])
            if (l.value("shape", "") == "line" &&
                (!best || l.value("width", 0.0) > best->value("width", 0.0)))
                best = &l;
        return best;
    };
    const auto laidFrames = manifest("cook12");
    std::vector<double> laid;
    for (int k = 0; k < 11; ++k) {
        const auto* l = widestLine(frameOf(laidFrames, "framePDough" + std::to_string(k) + "0000"));
        ASSERT_NE(l, nullptr) << k;
        laid.push_back(angle(*l));
    }
    const auto oven = manifest("cook11");
    for (const auto& [fs, name] : {std::pair{&oven, "ovenMat0000"}, std::pair{&oven, "ovenMat0006"},
                                   std::pair{&laidFrames, "pie0000"}}) {
        int matched = 0;
        std::set<int> ways;
        for (const auto& l : frameOf(*fs, name).value("layers", nlohmann::json::array())) {
            if (l.value("shape", "") != "line" || l.value("width", 0.0) < 10) continue;
            const double a = angle(l);
            int way = -1;
            for (size_t k = 0; k < laid.size(); ++k) {
                const double d = std::abs(a - laid[k]);
                if (std::min(d, 180 - d) <= 3) way = k < 6 ? 0 : 1;
            }
            EXPECT_GE(way, 0) << name << ": a strip at " << a << " degrees";
            matched += way >= 0;
            if (way >= 0) ways.insert(way);
        }
        EXPECT_GE(matched, 11) << name;
        EXPECT_EQ(ways.size(), 2u) << name;
    }
}

// The nigiri's topping is what its earlier steps made of it: as many pieces as they cut (the
// board's slices, or the pan's pieces for the beef), each drawn in the body colour of that
// piece's own picture and none as wide as half the topping, not one uncut slab.
TEST(ArtManifests, TheSushiToppingIsThePiecesItsStepsMade) {
    const auto sushi = manifest("cook6"), cut = manifest("cut");
    struct Case {
        int menu;
        const Frames* atlas;
        const char* piece;
        int pieces;
    };
    const Case cases[] = {{1, &sushi, "roastMat00001", 5},
                          {2, &sushi, "roastMat10001", 5},
                          {3, &cut, "pOctopus0000", 5},
                          {4, &cut, "pEggRoll0000", 8},
                          {5, &cut, "pTuna0000", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("menu " + std::to_string(c.menu));
        const auto& piece = frameOf(*c.atlas, c.piece);
        ASSERT_TRUE(piece.contains("layers") && !piece["layers"].empty());
        const std::string body = piece["layers"][0].value("fill", "");
        const auto& top = frameOf(sushi, "sushiMat000" + std::to_string(c.menu));
        ASSERT_TRUE(top.contains("size"));
        const double half = top["size"][0].get<double>() / 2;
        int n = 0;
        for (const auto& l : top.value("layers", nlohmann::json::array())) {
            if (l.value("fill", "") != body) continue;
            ++n;
            const Box b = layerBox(l);
            EXPECT_LT(b.r - b.l, half) << "a piece " << (b.r - b.l) << " px wide";
        }
        EXPECT_EQ(n, c.pieces) << "pieces in " << body;
    }
}

// The cubes the board cut go onto the rice at the size it cut them: each of the egg-roll's and
// the tuna's pieces on the ball is no larger than the board's piece (a quarter to spare), not a
// slab twice its size.
TEST(ArtManifests, TheSushiToppingsCubesAreTheSizeTheBoardCutThem) {
    const auto sushi = manifest("cook6"), cut = manifest("cut");
    struct Case {
        int menu;
        const char* piece;
    };
    for (const Case& c : {Case{4, "pEggRoll0000"}, Case{5, "pTuna0000"}}) {
        SCOPED_TRACE(c.piece);
        const auto& piece = frameOf(cut, c.piece);
        ASSERT_TRUE(piece.contains("layers") && !piece["layers"].empty());
        const std::string body = piece["layers"][0].value("fill", "");
        const Box cube = layerBox(piece["layers"][0]);
        int n = 0;
        for (const auto& l : frameOf(sushi, "sushiMat000" + std::to_string(c.menu))
                                 .value("layers", nlohmann::json::array())) {
            if (l.value("fill", "") != body) continue;
            ++n;
            const Box b = layerBox(l);
            EXPECT_LE(b.r - b.l, 1.25 * (cube.r - cube.l)) << "a piece " << (b.r - b.l) << " wide";
            EXPECT_LE(b.b - b.t, 1.25 * (cube.b - cube.t)) << "a piece " << (b.b - b.t) << " tall";
        }
        EXPECT_GT(n, 0);
    }
}

// The cheese roll rolled on the bamboo mat shows what was laid on its sheet: the rolled picture
// carries the green and the red paprika and the cheese the mat took, not only the pork.
TEST(ArtManifests, TheRolledCheeseRollShowsWhatWasRolledInIt) {
    const auto f = manifest("cook7");
    const auto rolled = fills(frameOf(f, "boardCutlet0000"));
    for (const char* laid : {"boardPaprikaG0000", "boardPaprikaR0000", "boardCheese0000"}) {
        const auto& l = frameOf(f, laid).value("layers", nlohmann::json::array());
        ASSERT_FALSE(l.empty()) << laid;
        EXPECT_TRUE(rolled.count(l[0].value("fill", ""))) << "the roll shows nothing of " << laid;
    }
    EXPECT_TRUE(rolled.count(firstFill(frameOf(f, "boardPork0000")))) << "the roll is not the pork";
}

// What the toast's board step made of a menu's filling is what lies on the toast: the sausage
// and the cheese as several of the pieces the board cut off them, the shrimp as the raw body
// whose tail the board twisted off.
TEST(ArtManifests, TheToastsFillingsAreWhatItsBoardMadeOfThem) {
    const auto toast = manifest("cook0"), cut = manifest("cut");
    auto bodyOf = [&](const char* name) {
        const auto& f = frameOf(cut, name);
        return f.contains("layers") && !f["layers"].empty() ? f["layers"][0].value("fill", "")
                                                            : std::string();
    };
    auto count = [&](const std::string& frame, const std::string& fill) {
        int n = 0;
        for (const auto& l : frameOf(toast, frame).value("layers", nlohmann::json::array()))
            n += l.value("fill", "") == fill;
        return n;
    };
    // Menu 2 cuts a sausage (its filling 3) and cheese (4) into slices: more than one piece each.
    EXPECT_GE(count("mat0003", bodyOf("pSausage0000")), 2);
    EXPECT_GE(count("mat0004", bodyOf("pCheese0000")), 2);
    // Menu 1 twists the tails off raw shrimps (its filling 2): the body's colour, no tail.
    const auto& body = frameOf(cut, "shrimpB0000");
    std::set<std::string> raw;
    for (const auto& l : body.value("layers", nlohmann::json::array()))
        raw.insert(l.value("fill", ""));
    int rawLayers = 0;
    for (const auto& c : raw) rawLayers += count("mat0002", c);
    EXPECT_GT(rawLayers, 0) << "the shrimp on the toast is not the board's raw one";
    EXPECT_EQ(count("mat0002", bodyOf("shrimpT0000")), 0) << "its tail is still on";
}

namespace {

// Which layer of a frame is drawn on top at each pixel, from the manifest's shapes (rectangles
// and ellipses by their boxes, polygons by their points, lines as thick strokes): -1 for none.
std::vector<int> topLayers(const nlohmann::json& f, int w, int h) {
    std::vector<int> top(static_cast<size_t>(w * h), -1);
    const auto& layers = f.value("layers", nlohmann::json::array());
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        const auto& l = layers[static_cast<size_t>(i)];
        if (l.value("fill", "none") == "none") continue;
        const std::string shape = l.value("shape", "");
        const Box b = layerBox(l);
        for (int y = std::max(0, static_cast<int>(b.t)); y < std::min(h, static_cast<int>(b.b) + 1);
             ++y)
            for (int x = std::max(0, static_cast<int>(b.l));
                 x < std::min(w, static_cast<int>(b.r) + 1); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                bool in = px >= b.l && px <= b.r && py >= b.t && py <= b.b;
                if (shape == "ellipse" || shape == "circle") {
                    const double rx = (b.r - b.l) / 2, ry = (b.b - b.t) / 2;
                    const double dx = (px - b.l - rx) / rx, dy = (py - b.t - ry) / ry;
                    in = dx * dx + dy * dy <= 1;
                } else if (shape == "polygon") {
                    in = false;
                    const auto& p = l["points"];
                    for (size_t a = 0, c = p.size() - 1; a < p.size(); c = a++) {
                        const double ax = p[a][0], ay = p[a][1], cx = p[c][0], cy = p[c][1];
                        if ((ay > py) != (cy > py) && px < (cx - ax) * (py - ay) / (cy - ay) + ax)
                            in = !in;
                    }
                } else if (shape == "line") {
                    const double ax = l["from"][0], ay = l["from"][1], cx = l["to"][0],
                                 cy = l["to"][1];
                    const double vx = cx - ax, vy = cy - ay, len2 = vx * vx + vy * vy;
                    const double t =
                        len2 > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0, 1.0)
                                 : 0;
                    const double ex = ax + t * vx - px, ey = ay + t * vy - py;
                    const double r = l.value("width", 0.0) / 2;
                    in = ex * ex + ey * ey <= r * r;
                }
                if (in) top[static_cast<size_t>(y * w + x)] = i;
            }
    }
    return top;
}

}  // namespace

// The chicken pizza reads as chicken: in its baked picture, the chicken (its first card, so the
// lowest layer) shows over more of the pizza than any later card's pieces stacked on it.
TEST(ArtManifests, TheChickenPizzaShowsMoreChickenThanAnyOtherTopping) {
    const auto pizza = manifest("cook1");
    const auto& baked = frameOf(pizza, "pizza0001");
    ASSERT_TRUE(baked.contains("size"));
    const int w = baked["size"][0], h = baked["size"][1];
    const auto top = topLayers(baked, w, h);
    const auto& layers = baked["layers"];
    // The chicken pizza's cards: chicken, then the five it is topped with.
    std::map<int, int> shown;
    for (const int card : {11, 12, 3, 13, 14, 15}) {
        const auto& piece = frameOf(pizza, "mat" + std::to_string(card) + "0000");
        std::string body;
        for (const auto& l : piece.value("layers", nlohmann::json::array()))
            if (body.empty() && l.value("fill", "none") != "none") body = l.value("fill", "");
        int n = 0;
        for (const int i : top)
            n += i >= 0 && layers[static_cast<size_t>(i)].value("fill", "") == body;
        shown[card] = n;
    }
    for (const auto& [card, n] : shown) {
        if (card != 11) {
            EXPECT_GT(shown[11], n) << "topping " << card << " over the chicken";
        }
    }
}

// The plated pasta reads as pasta: on each menu's plated picture the noodles are on top over a
// third of what is drawn, not a disc of sauce and pieces hiding them.
TEST(ArtManifests, ThePlatedPastaShowsItsNoodles) {
    const auto pasta = manifest("cook3");
    std::set<std::string> noodle;
    for (const auto& l :
         frameOf(pasta, "frypanNoodle0000").value("layers", nlohmann::json::array()))
        noodle.insert(l.value("fill", ""));
    ASSERT_FALSE(noodle.empty());
    for (int m = 0; m < 6; ++m) {
        const auto& f = frameOf(pasta, "pasta000" + std::to_string(m));
        ASSERT_TRUE(f.contains("size")) << m;
        const int w = f["size"][0], h = f["size"][1];
        const auto top = topLayers(f, w, h);
        int drawn = 0, noodles = 0;
        for (const int i : top) {
            if (i < 0) continue;
            ++drawn;
            noodles += noodle.count(f["layers"][static_cast<size_t>(i)].value("fill", "")) > 0;
        }
        EXPECT_GT(noodles * 3, drawn) << "menu " << m << ": " << noodles << " of " << drawn;
    }
}

namespace {

using Outline = std::vector<std::pair<double, double>>;

// A polygon's points in its own bounding box scaled to a unit square: the shape alone.
Outline unitOutline(const nlohmann::json& l) {
    Outline p;
    if (l.value("shape", "") != "polygon") return p;
    const Box b = layerBox(l);
    if (b.r - b.l <= 0 || b.b - b.t <= 0) return p;
    for (const auto& q : l["points"])
        p.emplace_back((q[0].get<double>() - b.l) / (b.r - b.l),
                       (q[1].get<double>() - b.t) / (b.b - b.t));
    return p;
}

// Whether polygon layer `l` draws the outline `unit` at its own size: each point within 2 px of
// the outline's (both are drawn at whole pixels).
bool drawnAs(const nlohmann::json& l, const Outline& unit) {
    const Outline a = unitOutline(l);
    if (a.size() != unit.size() || a.empty()) return false;
    const Box b = layerBox(l);
    for (size_t i = 0; i < a.size(); ++i)
        if (std::hypot((a[i].first - unit[i].first) * (b.r - b.l),
                       (a[i].second - unit[i].second) * (b.b - b.t)) > 2)
            return false;
    return true;
}

}  // namespace

// A mussel reads as the same food in every step: wherever one is carried, boiled, stir-fried,
// dropped on a pizza or served, it has the board's shell outline and shell colour, never a
// dark oval, and a cooked one shows its orange meat inside that shell.
TEST(ArtManifests, EveryMusselIsTheBoardsShell) {
    const auto cut = manifest("cut");
    const auto& board = frameOf(cut, "mussel0001");
    ASSERT_TRUE(board.contains("layers") && !board["layers"].empty());
    const auto& shellLayer = board["layers"][0];
    const Outline shell = unitOutline(shellLayer);
    ASSERT_FALSE(shell.empty()) << "the board's mussel is not an outlined shell";
    const std::string shellFill = shellLayer.value("fill", "");
    struct Case {
        const char* atlas;
        const char* frame;
        int mussels;
        bool cooked;
    };
    const Case cases[] = {
        {"cook3", "potMat10000", 6, false},   {"cook3", "potMat10001", 6, true},
        {"cook3", "potMussel0000", 1, false}, {"cook3", "potMussel0001", 1, true},
        {"cook3", "mat00000", 1, true},       {"cook10", "panMussel0000", 1, false},
        {"cook10", "panMussel0001", 1, true}, {"cook10", "panMatA100000", 5, false},
        {"cook10", "dishFood10001", 1, true}, {"cook1", "mat20000", 1, true},
    };
    std::map<std::string, Frames> atlases;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.atlas) + " " + c.frame);
        if (!atlases.count(c.atlas)) atlases[c.atlas] = manifest(c.atlas);
        const auto& f = frameOf(atlases[c.atlas], c.frame);
        int shells = 0, meat = 0;
        for (const auto& l : f.value("layers", nlohmann::json::array())) {
            if (!drawnAs(l, shell)) continue;
            if (l.value("fill", "") == shellFill) ++shells;
            if (l.value("fill", "") == "#f8a070") ++meat;
        }
        EXPECT_EQ(shells, c.mussels) << "mussels drawn as the board's shell";
        EXPECT_EQ(meat, c.cooked ? c.mussels : 0) << "cooked mussels open on their meat";
    }
}

// The shrimp nigiri is topped with what its board made: two shrimps, each split along its length
// into the back half and the belly half with the tail, the board's own pieces.
TEST(ArtManifests, TheShrimpNigiriIsTheTwoShrimpsItsBoardSplit) {
    const auto sushi = manifest("cook6"), cut = manifest("cut");
    const auto& top = frameOf(sushi, "sushiMat0000");
    for (const char* half : {"shrimpHB0000", "shrimpHT0000"}) {
        SCOPED_TRACE(half);
        const auto& piece = frameOf(cut, half);
        ASSERT_TRUE(piece.contains("layers") && !piece["layers"].empty());
        const auto& body = piece["layers"][0];
        const Outline outline = unitOutline(body);
        ASSERT_FALSE(outline.empty());
        int n = 0;
        for (const auto& l : top.value("layers", nlohmann::json::array()))
            n += l.value("fill", "") == body.value("fill", "") && drawnAs(l, outline);
        EXPECT_EQ(n, 2) << "halves on the rice";
    }
}

// The board's minced meat reads as mince, not loose red beads: each of the pieces it throws is a
// clump filling most of its square, so pieces lying side by side run into one heap, its surface
// strands of more than one meat shade with flecks of fat.
TEST(ArtManifests, TheMincedMeatIsAHeapOfMince) {
    const auto cut = manifest("cut");
    const auto& piece = frameOf(cut, "cMeat0000");
    ASSERT_TRUE(piece.contains("size") && piece.contains("layers") && !piece["layers"].empty());
    const auto& body = piece["layers"][0];
    ASSERT_EQ(body.value("shape", ""), "polygon");
    std::vector<std::pair<double, double>> p;
    for (const auto& q : body["points"]) p.emplace_back(q[0].get<double>(), q[1].get<double>());
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        area += a.first * b.second - b.first * a.second;
    }
    const double square = piece["size"][0].get<double>() * piece["size"][1].get<double>();
    EXPECT_GE(std::abs(area) / 2 / square, 0.55) << "a bead in its square, not a clump";
    const auto palette = fills(piece);
    int strands = 0;
    for (const auto& l : piece["layers"])
        strands += l.value("shape", "") == "line" && l.value("fill", "") != body.value("fill", "");
    EXPECT_GE(strands, 8) << "strands on its surface";
    EXPECT_GE(palette.size(), 4u) << "meat shades and fat";
    // Fat as the whole meat on the board is marbled with it (an opaque colour, not a sheen).
    const auto whole = fills(frameOf(cut, "meat0000"));
    int shared = 0;
    for (const auto& c : palette)
        shared += c.size() == 7 && c != body.value("fill", "") && whole.count(c) > 0;
    EXPECT_GE(shared, 1) << "no fleck of the meat's fat";
}

// The curry's board cuts the onion and the carrot in round slices (its pieces are rounds): the
// pot cooks them, and the curry is served with them, as rounds, not as cubes.
TEST(ArtManifests, TheCurrysOnionAndCarrotAreTheBoardsRoundSlices) {
    const auto cut = manifest("cut"), f = manifest("cook7");
    struct Piece {
        const char* board;  // the board's piece
        const char* pot;    // the pot's picture of it
        std::vector<const char*> shownIn;
    };
    const Piece pieces[] = {
        {"pOnion0000", "potOnion0000", {"potOnion0000"}},
        {"pCarrot0000", "potCarrot0000", {"potCarrot0000", "potCurryMix0000", "dishMat2_30000"}}};
    for (const auto& p : pieces) {
        const auto boardLayers = frameOf(cut, p.board).value("layers", nlohmann::json::array());
        ASSERT_FALSE(boardLayers.empty()) << p.board;
        const std::string shape = boardLayers[0].value("shape", "");
        const std::string fill = firstFill(frameOf(f, p.pot));
        for (const char* name : p.shownIn) {
            int n = 0;
            for (const auto& l : frameOf(f, name).value("layers", nlohmann::json::array())) {
                if (l.value("fill", "") != fill) continue;
                ++n;
                EXPECT_EQ(l.value("shape", ""), shape) << name << ": a piece unlike " << p.board;
            }
            EXPECT_GE(n, 5) << name << ": too few pieces of " << p.board;
        }
    }
}
