// Pictures sent to the GPU a few rows at a time: what the parts make draws exactly as the same
// picture sent at once, the texture shows only once complete, and a renderer gone ends it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GLTestSupport.h"
#include "engine/media/Bitmap.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureUpload.h"

namespace {

using engine::media::Bitmap;
using engine::render::TexturePtr;
using engine::render::TextureUpload;
using gltest::patterned;

// Draws with the fixture's renderer. The tests compare both bitmaps of the pair, the texture
// blended over a ground and the texture alone, so a difference that blending hides can still show.
class TextureUploadTest : public gltest::GLFixture {
  protected:
    std::pair<Bitmap, Bitmap> drawn(const TexturePtr& tex) {
        return gltest::drawnOverGround(*renderer, tex);
    }
};

TEST_F(TextureUploadTest, APictureSentInPartsDrawsAsOneSentAtOnce) {
    struct Case {
        const char* name;
        int w, h;
        // Becomes bytes as rows * w * 4. Zero gives a budget of 0 bytes, and each call must still
        // move one row or the upload would never complete.
        std::size_t budgetRows;  // the budget, in rows of the picture
        int bandRows = 0;        // rows of each texture (0: one for the whole)
    };
    const Case cases[] = {
        {"parts that do not divide the height", 61, 50, 7},
        {"a budget under one row still sends a row", 33, 9, 0},
        {"a budget over the picture sends it whole", 20, 12, 100},
        {"bands that do not divide the height", 61, 50, 7, 16},
        {"a budget over a band sends one band a call", 20, 40, 100, 16},
        {"a band as tall as the picture", 20, 12, 5, 12},
    };
    for (const auto& c : cases) {
        const Bitmap src = patterned(c.w, c.h);
        TextureUpload up(*renderer, src, c.bandRows);
        const std::size_t budget = c.budgetRows * std::size_t(c.w) * 4;
        // Counts the calls that returned false. The call that completes the picture leaves the
        // loop uncounted, hence the calls + 1 below.
        int calls = 0;
        while (!up.advance(budget)) {
            EXPECT_EQ(up.texture(), nullptr) << c.name << ": handed out before complete";
            EXPECT_TRUE(up.textures().empty()) << c.name;
            ASSERT_LT(++calls, 1000) << c.name;
        }
        // Each band: its storage, then its parts.
        const std::size_t rows = std::max<std::size_t>(1, c.budgetRows);
        // A band of 0 rows, or one at least as tall as the picture, means a single texture.
        const int band = c.bandRows > 0 && c.bandRows < c.h ? c.bandRows : c.h;
        // A band costs one call for its storage, then its rows over the budget, rounded up. 50
        // rows at 7 a call in one texture take 1 + 8 = 9 calls. In bands of 16 the heights are 16,
        // 16, 16 and 2, so 3 * (1 + 3) + (1 + 1) = 14: spare budget does not carry into the next
        // band.
        int expected = 0;
        for (int top = 0; top < c.h; top += band)
            expected += 1 + int((std::size_t(std::min(band, c.h - top)) + rows - 1) / rows);
        EXPECT_EQ(calls + 1, expected) << c.name;
        EXPECT_EQ(up.bytesLeft(), 0u) << c.name;
        const auto textures = up.textures();
        ASSERT_EQ(int(textures.size()), (c.h + band - 1) / band) << c.name;
        EXPECT_EQ(up.texture(), textures.front()) << c.name;
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const int top = int(i) * band, bandH = std::min(band, c.h - top);
            ASSERT_TRUE(textures[i]) << c.name;
            EXPECT_EQ(textures[i]->width(), c.w) << c.name;
            EXPECT_EQ(textures[i]->height(), bandH) << c.name;
            // The band's rows sent at once.
            auto whole =
                renderer->createTexture(c.w, bandH, src.data() + std::size_t(top) * c.w * 4);
            auto a = drawn(whole), b = drawn(textures[i]);
            EXPECT_TRUE(a.first == b.first) << c.name << " band " << i << ": blended over a ground";
            EXPECT_TRUE(a.second == b.second) << c.name << " band " << i << ": alone";
        }
    }
}

TEST_F(TextureUploadTest, FinishSendsTheRestAtOnce) {
    const Bitmap src = patterned(40, 30);
    auto whole = renderer->createTexture(40, 30, src.data());
    TextureUpload up(*renderer, src);
    // The first call makes the storage and sends no pixels, so after two calls 27 of the 30 rows
    // remain: 27 * 40 * 4 = 4320 bytes.
    up.advance(40 * 4 * 3);
    up.advance(40 * 4 * 3);  // 3 rows in
    EXPECT_EQ(up.bytesLeft(), std::size_t(27 * 40 * 4));
    up.finish();
    ASSERT_TRUE(up.done());
    EXPECT_TRUE(drawn(whole) == drawn(up.texture()));
}

// A renderer that keeps no pixels.
class CountingRenderer : public engine::render::NullRenderer {
  public:
    engine::render::TexturePtr createTexture(int w, int h, const uint8_t* rgba) override {
        ++made;
        return NullRenderer::createTexture(w, h, rgba);
    }
    int made = 0;
};

TEST(TextureUploadEdges, ASizesOnlyRendererGetsItAtOnceAndAGoneOneNothing) {
    CountingRenderer sizes;
    // The picture is a temporary that ends with this statement, before advance is called.
    TextureUpload once(sizes, patterned(8, 8));
    EXPECT_TRUE(once.advance(1));
    ASSERT_TRUE(once.texture());
    EXPECT_EQ(sizes.made, 1);
    // 10 rows in bands of 4 give heights 4, 4 and 2. One call with a budget of 1 byte makes the
    // three textures, taking made from 1 to 4.
    TextureUpload banded(sizes, patterned(8, 10), 4);
    EXPECT_TRUE(banded.advance(1));
    ASSERT_EQ(banded.textures().size(), 3u);
    EXPECT_EQ(banded.textures().back()->height(), 2);
    EXPECT_EQ(sizes.made, 4);

    // Held by pointer so that the renderer can be destroyed while the upload still exists. The
    // later budget of 1 MiB is far over the picture's 256 bytes, so it is the lost renderer that
    // makes advance return false, and finish has to return without reaching done.
    auto gone = std::make_unique<CountingRenderer>();
    TextureUpload late(*gone, patterned(8, 8));
    gone.reset();
    EXPECT_FALSE(late.advance(1 << 20));
    late.finish();
    EXPECT_FALSE(late.done());
    EXPECT_EQ(late.texture(), nullptr);
}

}  // namespace
