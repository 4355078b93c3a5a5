/*
 * Loads texture atlases from XML and PNG files and checks the frames, textures and errors that
 * come out, without a GPU. The fixture writes a small atlas to a temporary folder, a recording
 * renderer stands in for the real one, and each test reads back which textures the loader asked
 * for and what pixels they were given. The list of missing frames and the hook that hears of them
 * are static, shared by all atlases in the process, so the fixture resets them around its tests.
 * The last test instead loads an atlas from the asset folder, and is skipped when there is none.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/TextureAtlas.h"

using engine::media::Bitmap;
using engine::media::PictureCodec;
using engine::render::Frame;
using engine::render::TextureAtlas;
namespace fs = std::filesystem;

namespace {

// A renderer that records what it is asked to make; pixels optional.
class RecordingRenderer : public engine::render::Renderer {
  public:
    // The flag is the answer wantsPixels() gives. With true the loader must decode the picture and
    // hand its bytes over; with false it needs only sizes, so the two values exercise two ways
    // through load().
    explicit RecordingRenderer(bool pixels) : _pixels(pixels) {}
    class Tex : public engine::render::Texture {
      public:
        Tex(int w, int h) : Texture(w, h) {}
    };
    std::string driverText() const override { return "recording"; }
    bool wantsPixels() const override { return _pixels; }
    // The bytes are copied, w * h * 4 of them, so the checks can run after the caller's buffer is
    // gone. A null pointer records an empty vector rather than nothing, which keeps made and
    // pixels the same length: index i means the same texture in both.
    engine::render::TexturePtr createTexture(int w, int h, const uint8_t* rgba) override {
        lastPixels = rgba ? std::vector<uint8_t>(rgba, rgba + std::size_t(w) * h * 4)
                          : std::vector<uint8_t>();
        ++textures;
        made.push_back(std::make_shared<Tex>(w, h));
        pixels.push_back(lastPixels);
        return made.back();
    }
    // From here on the overrides do nothing or return empty results, since these tests look only
    // at the textures made and never at anything drawn.
    void updateTexture(engine::render::Texture&, const uint8_t*) override {}
    engine::render::RenderTargetPtr createRenderTarget(int, int) override { return nullptr; }
    void beginFrame(int, int, uint32_t) override {}
    void endFrame() override {}
    void setTarget(engine::render::RenderTarget*) override {}
    void clearTarget(engine::render::RenderTarget&, uint32_t) override {}
    void drawQuad(const std::array<engine::render::Vertex, 4>&, const engine::render::Texture*,
                  engine::render::BlendMode, const engine::render::ColorMatrix*) override {}
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    void beginMask() override {}
    void endMask() override {}
    void popMask() override {}
    std::vector<uint8_t> readPixels(const engine::Rect&) override { return {}; }
    std::vector<uint8_t> readTarget(engine::render::RenderTarget&) override { return {}; }

    std::vector<uint8_t> lastPixels;
    int textures = 0;
    std::vector<engine::render::TexturePtr> made;  // every texture, in order
    std::vector<std::vector<uint8_t>> pixels;      // and the pixels each was made with

  private:
    bool _pixels;
};

// The entries are picked for the checks below. walk_0002 stands before walk_0001, so name order
// cannot come from file order; walker shares "walk" but not "walk_"; only walk_0001 has trim
// attributes. The farthest edges, 20 + 12 = 32 and 10 + 6 = 16, equal the size of the picture.
const char* SAMPLE_XML = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="pics.png">
  <SubTexture name="walk_0002" x="10" y="0" width="10" height="10"/>
  <SubTexture name="walk_0001" x="0" y="0" width="10" height="10" frameX="-2" frameY="-3" frameWidth="14" frameHeight="16"/>
  <SubTexture name="walker" x="0" y="10" width="20" height="6"/>
  <SubTexture name="stand" x="20" y="0" width="12" height="16"/>
</TextureAtlas>
)";

class TextureAtlasTest : public ::testing::Test {
  protected:
    // May run more than once in a test: an existing folder is accepted and both files are written
    // over, which puts the good atlas back. The process id keeps test processes running side by
    // side out of each other's files.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        write("pics.xml", SAMPLE_XML);
        // Colours are 0xRRGGBBAA: the page is fully transparent with an opaque red block in the
        // corner, so the first byte of the decoded picture is 255.
        Bitmap page(32, 16, 0x00000000);
        page.fillRect(0, 0, 10, 10, 0xFF0000FF);
        auto png = PictureCodec::encodePng(page);
        write("pics.png", std::string(png.begin(), png.end()));
        TextureAtlas::clearMissingFrames();
    }
    void TearDown() override {
        fs::remove_all(dir);
        // The hook may hold references to a test's local variables, so it must not outlive that
        // test.
        TextureAtlas::setMissingHook(nullptr);
        TextureAtlas::clearMissingFrames();
    }
    // Binary mode keeps the PNG bytes as they are on every platform. The stream is a temporary,
    // closed at the end of the statement, so the file is complete before anything loads it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

}  // namespace

TEST_F(TextureAtlasTest, FramesWithTrimAndPrefixesInNameOrder) {
    RecordingRenderer renderer(true);
    std::string error;
    auto atlas = TextureAtlas::load(renderer, path("pics.xml"), &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->name(), "pics");
    EXPECT_EQ(atlas->texture()->width(), 32);
    EXPECT_EQ(atlas->texture()->height(), 16);
    ASSERT_EQ(renderer.lastPixels.size(), 32u * 16 * 4);
    EXPECT_EQ(renderer.lastPixels[0], 255);  // decoded picture handed over

    Frame trimmed = atlas->getFrame("walk_0001");
    EXPECT_FALSE(trimmed.missing());
    EXPECT_EQ(trimmed.texture, atlas->texture());
    EXPECT_EQ(trimmed.region, (engine::Rect{0, 0, 10, 10}));
    // The offsets are frameX and frameY with the sign turned: -2 and -3 in the XML become 2 and 3.
    // The 10 x 10 region thus sits inside a 14 x 16 frame, with 2 columns spare on the right and 3
    // rows below.
    EXPECT_FLOAT_EQ(trimmed.offsetX, 2);
    EXPECT_FLOAT_EQ(trimmed.offsetY, 3);
    EXPECT_FLOAT_EQ(trimmed.width(), 14);  // untrimmed size
    EXPECT_FLOAT_EQ(trimmed.height(), 16);
    // Without trim attributes the frame is as large as its region and has no offset.
    Frame plain = atlas->getFrame("stand");
    EXPECT_FLOAT_EQ(plain.width(), 12);
    EXPECT_FLOAT_EQ(plain.offsetX, 0);

    auto walk = atlas->getFrames("walk_");
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_EQ(walk[0].name, "walk_0001");
    EXPECT_EQ(walk[1].name, "walk_0002");
    EXPECT_EQ(atlas->getFrames("walk").size(), 3u);  // "walker" too
    EXPECT_EQ(atlas->names(),
              (std::vector<std::string>{"stand", "walk_0001", "walk_0002", "walker"}));
    EXPECT_TRUE(TextureAtlas::missingFrames().empty());
}

TEST_F(TextureAtlasTest, MissingFramesAreReportedAndDrawnAsStandIns) {
    RecordingRenderer renderer(true);
    auto atlas = TextureAtlas::load(renderer, path("pics.xml"));
    ASSERT_TRUE(atlas);
    std::vector<std::string> seen;
    // The "/" is joined in by this lambda, while the atlas's own list uses ":", which is why the
    // two expectations differ in form.
    TextureAtlas::setMissingHook(
        [&](const std::string& a, const std::string& f) { seen.push_back(a + "/" + f); });
    Frame f = atlas->getFrame("nope");
    EXPECT_TRUE(f.missing());
    EXPECT_EQ(f.name, "nope");
    EXPECT_GT(f.width(), 0);
    EXPECT_TRUE(atlas->getFrames("run_").empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"pics/nope", "pics/run_*"}));
    EXPECT_EQ(TextureAtlas::missingFrames(), (std::vector<std::string>{"pics:nope", "pics:run_*"}));
    // Asked again every frame: the hook hears each time, the list keeps each name once.
    for (int i = 0; i < 100; ++i) atlas->getFrame("nope");
    // Two reports from above and 100 from the loop.
    EXPECT_EQ(seen.size(), 102u);
    EXPECT_EQ(TextureAtlas::missingFrames(), (std::vector<std::string>{"pics:nope", "pics:run_*"}));
}

TEST_F(TextureAtlasTest, SizeOnlyRendererNeedsNoPicture) {
    RecordingRenderer renderer(false);
    auto atlas = TextureAtlas::load(renderer, path("pics.xml"));
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(renderer.lastPixels.empty()) << "pixels passed to a size-only renderer";
    EXPECT_EQ(atlas->texture()->width(), 32);  // from the PNG header
    // Without the picture at all the XML still gives every size.
    fs::remove(dir / "pics.png");
    // With the PNG gone, 32 x 16 can come only from the XML, whose frames reach exactly that far.
    atlas = TextureAtlas::load(renderer, path("pics.xml"));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture()->width(), 32);
    EXPECT_EQ(atlas->texture()->height(), 16);
    EXPECT_FLOAT_EQ(atlas->getFrame("walk_0001").width(), 14);
}

TEST_F(TextureAtlasTest, BadFilesAreErrors) {
    struct Case {
        const char* name;
        std::string xml;
        bool corruptPng;
        bool removePng;
    };
    const Case cases[] = {
        {"not XML", "<TextureAtlas imagePath=\"pics.png\"><SubTexture", false, false},
        {"wrong root", "<Atlas imagePath=\"pics.png\"/>", false, false},
        {"no image", "<TextureAtlas/>", false, false},
        {"bad number",
         "<TextureAtlas imagePath=\"pics.png\"><SubTexture name=\"a\" x=\"1x\" y=\"0\" "
         "width=\"1\" height=\"1\"/></TextureAtlas>",
         false, false},
        {"negative size",
         "<TextureAtlas imagePath=\"pics.png\"><SubTexture name=\"a\" x=\"0\" y=\"0\" "
         "width=\"-1\" height=\"1\"/></TextureAtlas>",
         false, false},
        {"no size",
         "<TextureAtlas imagePath=\"pics.png\"><SubTexture name=\"a\" x=\"0\" y=\"0\"/>"
         "</TextureAtlas>",
         false, false},
        {"letters for a band height", "<TextureAtlas imagePath=\"pics.png\" bandHeight=\"x\"/>",
         false, false},
        {"a negative band height", "<TextureAtlas imagePath=\"pics.png\" bandHeight=\"-4\"/>",
         false, false},
        {"a band height in parts of a row",
         "<TextureAtlas imagePath=\"pics.png\" bandHeight=\"2.5\"/>", false, false},
        {"corrupt picture", SAMPLE_XML, true, false},
        {"missing picture", SAMPLE_XML, false, true},
    };
    for (const auto& c : cases) {
        // Run again for each case because an earlier one may have spoilt or removed pics.png;
        // otherwise a later case could fail to load for the wrong reason.
        SetUp();
        write("pics.xml", c.xml);
        // The eight signature bytes are right and the rest is not, so the error has to come from
        // reading beyond the signature.
        if (c.corruptPng) write("pics.png", "\x89PNG\r\n\x1a\nbroken");
        if (c.removePng) fs::remove(dir / "pics.png");
        // Pixels must be wanted here: for a size-only renderer a missing picture is no error, as
        // the test above shows.
        RecordingRenderer renderer(true);
        std::string error;
        EXPECT_FALSE(TextureAtlas::load(renderer, path("pics.xml"), &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    RecordingRenderer renderer(true);
    std::string error;
    EXPECT_FALSE(TextureAtlas::load(renderer, path("absent.xml"), &error));
    // The message has to name the file that could not be read.
    EXPECT_NE(error.find("absent.xml"), std::string::npos);
}

// The texture is supplied, so the picture named by imagePath plays no part: the frames refer to
// the very texture passed in.
TEST_F(TextureAtlasTest, FromXmlOverAnExistingTexture) {
    RecordingRenderer renderer(true);
    auto tex = renderer.createTexture(32, 16, nullptr);
    auto atlas = TextureAtlas::fromXml(SAMPLE_XML, tex, "sheet");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getFrame("stand").texture, tex);
    EXPECT_EQ(atlas->size(), 4u);
    EXPECT_FALSE(TextureAtlas::fromXml("<x/>", tex));
}

// A picture taller than its band height is kept in one texture per band when no frame crosses a
// band's edge: each frame refers to its band's texture, placed inside it, and each texture holds
// its band's rows of the picture.
TEST_F(TextureAtlasTest, TallPicturesAreKeptInATextureABand) {
    // 6 x 10, every row its own colour.
    Bitmap page(6, 10, 0);
    // The low byte is alpha, and y * 20 + 15 runs from 15 in row 0 to 195 in row 9. It fits a byte
    // and differs in each row, so one alpha value tells which row of the picture a pixel came
    // from.
    for (int y = 0; y < 10; ++y) page.fillRect(0, y, 6, 1, 0x10203000u | uint32_t(y * 20 + 15));
    const auto png = PictureCodec::encodePng(page);
    write("tall.png", std::string(png.begin(), png.end()));
    // With bands of 4 rows the edges lie at 4 and 8. Frame a takes rows 0 to 2, b rows 4 to 7 and
    // c rows 8 to 9, so none crosses an edge.
    const std::string inBands = R"(<SubTexture name="a" x="0" y="0" width="6" height="3"/>
        <SubTexture name="b" x="1" y="4" width="4" height="4"/>
        <SubTexture name="c" x="0" y="8" width="6" height="2"/>)";
    struct Case {
        const char* name;
        const char* band;
        std::string frames;
        std::vector<int> heights;  // of the textures made
    };
    // Ten rows in bands of 4 give 4, 4 and a last one of 2. Frame d covers rows 3 and 4, across
    // the edge at 4, and that single frame is enough to keep the whole picture in one texture.
    const Case cases[] = {
        {"bands of 4 rows", "4", inBands, {4, 4, 2}},
        {"a frame across a band's edge",
         "4",
         inBands + R"(<SubTexture name="d" x="0" y="3" width="2" height="2"/>)",
         {10}},
        {"a band as tall as the picture", "10", inBands, {10}},
        {"no band height", "0", inBands, {10}},
    };
    for (const auto& c : cases) {
        write("tall.xml", std::string("<TextureAtlas imagePath=\"tall.png\" bandHeight=\"") +
                              c.band + "\">" + c.frames + "</TextureAtlas>");
        // The split must be the same whether or not the renderer takes pixels, or frames would lie
        // differently in the two modes.
        for (bool pixels : {true, false}) {
            RecordingRenderer renderer(pixels);
            std::string error;
            auto atlas = TextureAtlas::load(renderer, path("tall.xml"), &error);
            ASSERT_TRUE(atlas) << c.name << ": " << error;
            std::vector<int> heights;
            for (const auto& t : renderer.made) {
                EXPECT_EQ(t->width(), 6) << c.name;
                heights.push_back(t->height());
            }
            EXPECT_EQ(heights, c.heights) << c.name;
            ASSERT_EQ(atlas->textures(), renderer.made) << c.name;
            // Zero stands for a single texture; the band index below then stays 0 instead of
            // dividing by it.
            const int rows = c.heights.size() > 1 ? c.heights[0] : 0;
            for (const char* name : {"a", "b", "c"}) {
                const Frame f = atlas->getFrame(name);
                // The frame's y in the XML. For b that is 4: in bands of 4 it is texture 1 at y 0,
                // in a single texture it is texture 0 at y 4.
                const int top = name[0] == 'a' ? 0 : name[0] == 'b' ? 4 : 8;
                const std::size_t band = rows ? std::size_t(top / rows) : 0;
                EXPECT_EQ(f.texture, renderer.made[band]) << c.name << " " << name;
                EXPECT_FLOAT_EQ(f.region.y, float(top - int(band) * rows)) << c.name << " " << name;
            }
            if (!pixels) continue;
            // Each texture holds its own rows of the picture.
            for (std::size_t i = 0, y0 = 0; i < renderer.made.size(); y0 += c.heights[i++]) {
                ASSERT_EQ(renderer.pixels[i].size(), std::size_t(6 * c.heights[i] * 4)) << c.name;
                // y0 is the picture row this texture starts at, and + 3 picks the alpha of the
                // row's first pixel. Row 1 of the third texture is picture row 8 + 1 = 9, so its
                // alpha is 195.
                for (int y = 0; y < c.heights[i]; ++y)
                    EXPECT_EQ(renderer.pixels[i][std::size_t(y) * 6 * 4 + 3],
                              uint8_t((int(y0) + y) * 20 + 15))
                        << c.name << " texture " << i << " row " << y;
            }
        }
    }
}

// Over textures made elsewhere: the bands' frames land in them; a frame beyond the last band
// makes no atlas.
TEST_F(TextureAtlasTest, FromXmlOverTheTexturesOfBands) {
    // Frame a ends exactly at the edge, covering rows 1 to 3, which still counts as inside the
    // first band.
    const std::string xml = R"(<TextureAtlas imagePath="tall.png" bandHeight="4">
        <SubTexture name="a" x="0" y="1" width="6" height="3"/>
        <SubTexture name="c" x="0" y="8" width="6" height="2"/></TextureAtlas>)";
    const auto description = TextureAtlas::describe(xml);
    ASSERT_TRUE(description);
    // The argument is the picture's height. Zero means no split, as when the picture is no taller
    // than one band.
    EXPECT_EQ(description->bandRows(10), 4);
    EXPECT_EQ(description->bandRows(4), 0) << "one band is one texture";
    EXPECT_FALSE(TextureAtlas::describe("<x/>"));
    RecordingRenderer renderer(true);
    std::vector<engine::render::TexturePtr> bands{renderer.createTexture(6, 4, nullptr),
                                                  renderer.createTexture(6, 4, nullptr),
                                                  renderer.createTexture(6, 2, nullptr)};
    auto atlas = TextureAtlas::fromXml(xml, bands, "tall");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getFrame("a").texture, bands[0]);
    EXPECT_EQ(atlas->getFrame("c").texture, bands[2]);
    // Row 8 of the picture less the two bands above it, 2 * 4, is row 0 of the third texture.
    EXPECT_FLOAT_EQ(atlas->getFrame("c").region.y, 0);
    EXPECT_FLOAT_EQ(atlas->getFrame("a").region.y, 1);
    std::string error;
    // Two bands reach only to row 7, and frame c starts at row 8, so there is no texture to put it
    // in.
    EXPECT_FALSE(TextureAtlas::fromXml(xml, {bands[0], bands[1]}, "tall", &error));
    EXPECT_FALSE(error.empty());
}

// The atlas the build draws from its manifest loads as the game will load it.
TEST(TextureAtlasBuilt, SampleAtlasLoads) {
    // The environment variable, when set, takes the place of the folder fixed at build time.
    const char* env = std::getenv("PELIO_ASSET_DIR");
    fs::path xml = fs::path(env ? env : PELIO_ASSET_DIR) / "atlases" / "sample.xml";
    if (!fs::exists(xml)) GTEST_SKIP() << "no built sample atlas at " << xml;
    RecordingRenderer renderer(true);
    std::string error;
    auto atlas = TextureAtlas::load(renderer, xml.string(), &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_GT(atlas->size(), 0u);
    for (const auto& name : atlas->names()) {
        Frame f = atlas->getFrame(name);
        // The region is checked, not width(), because a trimmed frame's full size may rightly be
        // larger than what is stored in the texture.
        EXPECT_LE(f.region.right(), atlas->texture()->width()) << name;
        EXPECT_LE(f.region.bottom(), atlas->texture()->height()) << name;
    }
}
