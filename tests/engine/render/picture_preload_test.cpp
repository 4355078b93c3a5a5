// Atlas pictures decoded on a worker during the logo: the atlas load takes the decoded picture
// (once), and a quit before that stops the worker and drops what it made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/TextureAtlas.h"

namespace {

using namespace engine;
using render::PicturePreload;
namespace fs = std::filesystem;

// Keeps pictures, as a GL renderer would want them.
class PixelRenderer : public render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
};

class PicturePreloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PicturePreload::cancel();
        dir = fs::temp_directory_path() / ("preload_pictures_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        media::Bitmap b(40, 24, 0x336699FF);
        ASSERT_TRUE(media::PictureCodec::writePng(b, (dir / "a.png").string()));
        std::ofstream(dir / "a.xml") << "<TextureAtlas imagePath=\"a.png\"><SubTexture name=\"x\" "
                                        "x=\"0\" y=\"0\" width=\"8\" height=\"8\"/></TextureAtlas>";
        xml = (dir / "a.xml").string();
    }
    void TearDown() override {
        PicturePreload::cancel();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string xml;
};

TEST_F(PicturePreloadTest, TheAtlasLoadTakesThePictureDecodedAhead) {
    EXPECT_EQ(render::TextureAtlas::picturePathOf(xml), (dir / "a.png").string());
    EXPECT_EQ(render::TextureAtlas::picturePathOf((dir / "none.xml").string()), "");
    PicturePreload::start({xml, (dir / "none.xml").string()});
    EXPECT_TRUE(PicturePreload::pending());
    PixelRenderer r;
    auto atlas = render::TextureAtlas::load(r, xml);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture()->width(), 40);
    EXPECT_EQ(atlas->texture()->height(), 24);
    EXPECT_FALSE(PicturePreload::pending()) << "the load took the decoded picture";
    // Taken once: a second load decodes the file itself.
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
    EXPECT_TRUE(render::TextureAtlas::load(r, xml));
}

TEST_F(PicturePreloadTest, TakingWaitsForTheWorkerAndGivesEachPictureOnce) {
    PicturePreload::start({xml});
    PicturePreload::start({xml});  // one at a time
    auto picture = PicturePreload::take((dir / "a.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->getPixel(3, 3), 0x336699FFu);
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
    EXPECT_FALSE(PicturePreload::pending());
}

TEST_F(PicturePreloadTest, AQuitStopsTheWorkerAndDropsItsPictures) {
    PicturePreload::start({xml});
    PicturePreload::cancel();
    EXPECT_FALSE(PicturePreload::pending());
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
    PixelRenderer r;
    EXPECT_TRUE(render::TextureAtlas::load(r, xml)) << "the load decodes the picture itself";
}

}  // namespace
