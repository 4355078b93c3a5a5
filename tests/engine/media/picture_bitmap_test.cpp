#include <gtest/gtest.h>

#include <climits>

#include "engine/media/Bitmap.h"

using engine::media::Bitmap;

namespace {

constexpr uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF;

// Number of pixels equal to `rgba`.
int count(const Bitmap& b, uint32_t rgba) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.getPixel(x, y) == rgba;
    return n;
}

}  // namespace

TEST(Bitmap, PixelsAndConstructionEdges) {
    Bitmap b(3, 2, RED);
    EXPECT_EQ(b.getPixel(2, 1), RED);
    b.setPixel(1, 1, 0x11223344);
    EXPECT_EQ(b.getPixel(1, 1), 0x11223344u);
    EXPECT_EQ(b.data()[(1 * 3 + 1) * 4 + 0], 0x11);  // straight RGBA byte order
    EXPECT_EQ(b.data()[(1 * 3 + 1) * 4 + 3], 0x44);
    // Outside: reads 0, writes ignored.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(b.getPixel(x, y), 0u);
        b.setPixel(x, y, GREEN);
    }
    EXPECT_EQ(count(b, GREEN), 0);
    EXPECT_TRUE(Bitmap(-5, 4).empty());
    EXPECT_TRUE(Bitmap(0, 4).empty());
}

TEST(Bitmap, CopyClipsAtEveryEdge) {
    Bitmap src(4, 4, RED);
    struct Case {
        int dx, dy;
        int expected;  // red pixels in a 10x10 destination
    };
    const Case cases[] = {
        {0, 0, 16}, {6, 6, 16}, {8, 8, 4},  {-2, -2, 4},           {-3, 5, 4},      {9, -3, 1},
        {10, 0, 0}, {-4, 0, 0}, {0, 10, 0}, {INT_MAX, INT_MAX, 0}, {INT_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        Bitmap dst(10, 10);
        dst.copyFrom(src, c.dx, c.dy);
        EXPECT_EQ(count(dst, RED), c.expected) << c.dx << "," << c.dy;
    }
    // A sub-rectangle reaching outside the source copies only what exists.
    Bitmap dst(10, 10, BLUE);
    dst.copyFrom(src, 2, 2, 5, 5, 0, 0);
    EXPECT_EQ(count(dst, RED), 4);
    EXPECT_EQ(dst.getPixel(1, 1), RED);
    EXPECT_EQ(dst.getPixel(2, 2), BLUE);
}

TEST(Bitmap, CopyReplacesAlphaWhileBlendComposites) {
    Bitmap half(2, 2, 0xFFFFFF80);  // white at half alpha
    Bitmap clear(2, 2);

    Bitmap a(2, 2, BLUE);
    a.copyFrom(clear, 0, 0);
    EXPECT_EQ(a.getPixel(0, 0), 0u) << "copy takes transparency over";

    Bitmap b(2, 2, BLUE);
    b.blendFrom(clear, 0, 0);
    EXPECT_EQ(b.getPixel(0, 0), BLUE) << "blend of transparent leaves the target";
    b.blendFrom(half, 0, 0);
    uint32_t p = b.getPixel(1, 1);
    EXPECT_NEAR(int(p >> 24), 128, 1);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 255, 1);
    EXPECT_EQ(p & 0xFF, 255u);

    // Onto transparent the colour stays the source's, alpha adds up.
    Bitmap c(2, 2);
    c.blendFrom(half, 0, 0);
    EXPECT_EQ(c.getPixel(0, 0), 0xFFFFFF80u);
    c.blendFrom(half, 0, 0);
    EXPECT_NEAR(int(c.getPixel(0, 0) & 0xFF), 192, 1);
}

TEST(Bitmap, ThumbnailFrameComposition) {
    // The heroine thumbnail: an opaque capture copied at (6, 6) into a transparent 98x95, then a
    // frame with a transparent window blended over the whole.
    Bitmap capture(86, 83, 0x009EBAFF);
    Bitmap thumb(98, 95);
    thumb.copyFrom(capture, 6, 6);
    Bitmap frame(98, 95, 0x202020FF);
    frame.fillRect(8, 8, 82, 79);
    thumb.blendFrom(frame, 0, 0);
    EXPECT_EQ(thumb.getPixel(0, 0), 0x202020FFu);
    EXPECT_EQ(thumb.getPixel(7, 7), 0x202020FFu);
    EXPECT_EQ(thumb.getPixel(8, 8), 0x009EBAFFu);
    EXPECT_EQ(thumb.getPixel(89, 86), 0x009EBAFFu);
    EXPECT_EQ(thumb.getPixel(90, 87), 0x202020FFu);
}

TEST(Bitmap, FillRectTransparentClipped) {
    Bitmap b(20, 20, RED);
    b.fillRect(-10, -10, 20, 20);  // the eraser reaching past the corner
    EXPECT_EQ(count(b, 0), 100);
    EXPECT_EQ(b.getPixel(9, 9), 0u);
    EXPECT_EQ(b.getPixel(10, 10), RED);
    b.fillRect(15, 15, INT_MAX, INT_MAX, GREEN);
    EXPECT_EQ(count(b, GREEN), 25);
    b.fillRect(5, 5, -3, 4, GREEN);
    EXPECT_EQ(count(b, GREEN), 25);
}

TEST(Bitmap, RecolorKeepsAlphaAndSkipsZeroPixels) {
    Bitmap b(3, 1);
    b.setPixel(0, 0, 0x12345680);
    b.setPixel(1, 0, 0x00000000);
    b.setPixel(2, 0, 0xAB000000);  // transparent but not zero: recoloured too
    b.recolor(0xFF0000);
    EXPECT_EQ(b.getPixel(0, 0), 0xFF000080u);
    EXPECT_EQ(b.getPixel(1, 0), 0u);
    EXPECT_EQ(b.getPixel(2, 0), 0xFF000000u);
}

TEST(Bitmap, DrawScaledSmooth) {
    // Unit scale at a whole offset is an exact copy, smoothed or not.
    Bitmap src(4, 3);
    for (int i = 0; i < 12; ++i) src.setPixel(i % 4, i / 4, 0x10203000u + i * 0x01010100u + 0xFF);
    for (bool smooth : {false, true}) {
        Bitmap dst(10, 10);
        dst.drawScaled(src, 3, 2, 1, 1, smooth, false);
        EXPECT_TRUE(dst.crop(3, 2, 4, 3) == src) << smooth;
        EXPECT_EQ(dst.getPixel(2, 2), 0u);
    }

    // 2x up of a black|white pair: nearest gives hard halves, smooth gives a ramp between.
    Bitmap pair(2, 1);
    pair.setPixel(0, 0, 0x000000FF);
    pair.setPixel(1, 0, 0xFFFFFFFF);
    Bitmap nearest = Bitmap::scaled(pair, 4, 1, false);
    EXPECT_EQ(nearest.getPixel(1, 0), 0x000000FFu);
    EXPECT_EQ(nearest.getPixel(2, 0), 0xFFFFFFFFu);
    Bitmap smooth = Bitmap::scaled(pair, 4, 1, true);
    int g1 = smooth.getPixel(1, 0) >> 24, g2 = smooth.getPixel(2, 0) >> 24;
    EXPECT_GT(g1, 0);
    EXPECT_LT(g1, g2);
    EXPECT_LT(g2, 255);

    // Smoothing next to transparency keeps the colour (no dark fringe).
    Bitmap edge(2, 1);
    edge.setPixel(0, 0, 0xFF0000FF);
    Bitmap up = Bitmap::scaled(edge, 8, 1, true);
    uint32_t mid = up.getPixel(4, 0);
    EXPECT_EQ(mid >> 8, 0xFF0000u);
    EXPECT_GT(mid & 0xFF, 0u);
    EXPECT_LT(mid & 0xFF, 255u);

    // Downscale of the brush: a 40x40 stamp at half size is 20x20, still opaque inside.
    Bitmap brush(40, 40, GREEN);
    Bitmap small = Bitmap::scaled(brush, 20, 20);
    EXPECT_EQ(count(small, GREEN), 400);

    // Drawn partly outside: clipped, and bad scales draw nothing.
    Bitmap dst(10, 10);
    dst.drawScaled(brush, -30, 5, 1, 1);
    EXPECT_EQ(count(dst, GREEN), 50);
    Bitmap none(10, 10);
    none.drawScaled(brush, 0, 0, 0, 1);
    none.drawScaled(brush, 0, 0, -1, 1);
    none.drawScaled(brush, 0, 0, NAN, 1);
    EXPECT_EQ(count(none, 0), 100);
}

TEST(Bitmap, OperationsOnItself) {
    Bitmap b(4, 4);
    b.setPixel(0, 0, RED);
    b.copyFrom(b, 1, 1);
    EXPECT_EQ(b.getPixel(1, 1), RED);
    EXPECT_EQ(b.getPixel(0, 0), RED);
    b.blendFrom(b, 2, 2);
    EXPECT_EQ(b.getPixel(3, 3), RED);
}
