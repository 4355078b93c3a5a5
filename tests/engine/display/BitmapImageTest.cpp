#include <gtest/gtest.h>

#include <vector>

#include "engine/display/BitmapImage.h"
#include "engine/display/Stage.h"
#include "engine/render/NullRenderer.h"

using namespace engine;
using namespace engine::display;

namespace {

// Keeps what reaches the texture: whole uploads and region uploads with their pixels.
class UploadRecorder : public render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
    render::TexturePtr createTexture(int w, int h, const uint8_t* rgba) override {
        log.push_back({"create", 0, 0, w, h, rgba ? rgba[0] : -1});
        return NullRenderer::createTexture(w, h, rgba);
    }
    void updateTexture(render::Texture& t, const uint8_t* rgba) override {
        log.push_back({"whole", 0, 0, t.width(), t.height(), rgba ? rgba[0] : -1});
    }
    void updateTextureRegion(render::Texture&, int x, int y, int w, int h,
                             const uint8_t* rgba) override {
        log.push_back({"region", x, y, w, h, rgba ? rgba[0] : -1});
    }
    struct Upload {
        const char* kind;
        int x, y, w, h;
        int firstRed;  // red of the first pixel sent, -1 for none
    };
    std::vector<Upload> log;
};

struct BitmapImageTest : ::testing::Test {
    UploadRecorder r;
    Stage stage;
    std::shared_ptr<media::Bitmap> bmp = std::make_shared<media::Bitmap>(100, 50);
    std::shared_ptr<BitmapImage> img = stage.addChild(std::make_shared<BitmapImage>(bmp));
    void draw() { stage.render(r); }
};

}  // namespace

TEST_F(BitmapImageTest, TheTextureFollowsThePixelsOncePerDrawAndOnlyWhereTheyChanged) {
    draw();
    ASSERT_EQ(r.log.size(), 1u);
    EXPECT_STREQ(r.log[0].kind, "create");
    draw();
    EXPECT_EQ(r.log.size(), 1u) << "nothing changed, nothing sent";

    // Two changes before a draw go up together, as the rectangle around both.
    bmp->fillRect(10, 5, 4, 4, 0xC0000000 | 0xFF);
    img->markDirty(10, 5, 4, 4);
    bmp->fillRect(30, 20, 2, 2, 0xC0000000 | 0xFF);
    img->markDirty(30, 20, 2, 2);
    draw();
    ASSERT_EQ(r.log.size(), 2u);
    EXPECT_STREQ(r.log[1].kind, "region");
    EXPECT_EQ(r.log[1].x, 10);
    EXPECT_EQ(r.log[1].y, 5);
    EXPECT_EQ(r.log[1].w, 22);
    EXPECT_EQ(r.log[1].h, 17);
    EXPECT_EQ(r.log[1].firstRed, 0xC0);
    EXPECT_EQ(img->uploads(), 2);

    // A change reaching past the edges is cut to the bitmap.
    img->markDirty(-20, 40, 200, 100);
    draw();
    ASSERT_EQ(r.log.size(), 3u);
    EXPECT_EQ(r.log[2].x, 0);
    EXPECT_EQ(r.log[2].y, 40);
    EXPECT_EQ(r.log[2].w, 100);
    EXPECT_EQ(r.log[2].h, 10);

    // Everything changed: one whole upload.
    img->markDirty();
    draw();
    ASSERT_EQ(r.log.size(), 4u);
    EXPECT_STREQ(r.log[3].kind, "whole");

    // Nothing outside the bitmap is ever marked.
    img->markDirty(500, 500, 10, 10);
    EXPECT_FALSE(img->dirty());
}

TEST_F(BitmapImageTest, DrawSizeIsItsOwnAndANewBitmapOrRendererGetsANewTexture) {
    EXPECT_FLOAT_EQ(img->width(), 100);
    img->setDrawSize(50, 25);
    EXPECT_FLOAT_EQ(img->width(), 50);
    EXPECT_FLOAT_EQ(img->height(), 25);
    draw();
    img->setBitmap(std::make_shared<media::Bitmap>(8, 8));
    draw();
    ASSERT_EQ(r.log.size(), 2u);
    EXPECT_STREQ(r.log[1].kind, "create");
    EXPECT_EQ(r.log[1].w, 8);
    EXPECT_FLOAT_EQ(img->width(), 50) << "a size set by the owner stays";
    {
        UploadRecorder other;
        stage.render(other);
        ASSERT_EQ(other.log.size(), 1u);
        EXPECT_STREQ(other.log[0].kind, "create");
    }
    draw();
    ASSERT_EQ(r.log.size(), 3u) << "back on the first renderer: its own texture again";
    // An empty bitmap draws nothing and sends nothing.
    img->setBitmap(nullptr);
    draw();
    EXPECT_EQ(r.log.size(), 3u);
}
