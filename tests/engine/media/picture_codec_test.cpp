#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/media/PictureCodec.h"

using engine::media::Bitmap;
using engine::media::PictureCodec;
using engine::media::PictureType;

namespace {

// A picture with every kind of pixel a round trip can get wrong: gradients, hard edges and
// partial alpha.
Bitmap samplePicture(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t r = (x * 255) / std::max(1, w - 1), g = (y * 255) / std::max(1, h - 1);
            uint32_t bl = ((x / 8 + y / 8) % 2) ? 200 : 40;
            uint32_t a = (x * 7 + y * 3) % 256;
            b.setPixel(x, y, (r << 24) | (g << 16) | (bl << 8) | a);
        }
    }
    return b;
}

}  // namespace

TEST(PictureCodec, PngRoundTripIsExactWithAlpha) {
    for (auto [w, h] : {std::pair{1, 1}, {98, 95}, {33, 7}}) {
        Bitmap src = samplePicture(w, h);
        auto bytes = PictureCodec::encodePng(src);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(PictureCodec::sniff(bytes), PictureType::Png);
        auto back = PictureCodec::decode(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), w);
        EXPECT_EQ(back->height(), h);
        EXPECT_TRUE(*back == src) << w << "x" << h;
    }
}

// A decoded picture keeps the decoder's pixels as they came: copies of it are its own, and a
// moved one leaves nothing behind to free twice.
TEST(PictureCodec, ADecodedPictureCopiesAndMovesAsAnyBitmap) {
    const Bitmap src = samplePicture(21, 13);
    auto decoded = PictureCodec::decode(PictureCodec::encodePng(src));
    ASSERT_TRUE(decoded);
    Bitmap copy = *decoded;
    copy.setPixel(3, 4, 0x01020304);
    EXPECT_TRUE(*decoded == src) << "the copy is its own";
    EXPECT_FALSE(copy == src);
    copy = *decoded;
    EXPECT_TRUE(copy == src) << "assigned over a bitmap of the same size";
    Bitmap moved = std::move(*decoded);
    EXPECT_TRUE(moved == src);
    Bitmap other(5, 5, 0xFF0000FF);
    other = std::move(moved);
    EXPECT_TRUE(other == src);
    EXPECT_EQ(other.getPixel(20, 12), src.getPixel(20, 12));
}

TEST(PictureCodec, JpegRoundTripIsCloseAndOpaque) {
    // Smooth content: JPEG at quality 90 keeps it within a few levels.
    Bitmap src(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            src.setPixel(x, y,
                         (uint32_t(x * 4) << 24) | (uint32_t(y * 5) << 16) | (128u << 8) | 255u);
    auto bytes = PictureCodec::encodeJpeg(src);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(PictureCodec::sniff(bytes), PictureType::Jpeg);
    auto back = PictureCodec::decode(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 64);
    ASSERT_EQ(back->height(), 48);
    EXPECT_LE(Bitmap::maxDifference(*back, src), 12);
    for (int i = 3; i < static_cast<int>(back->byteSize()); i += 4) ASSERT_EQ(back->data()[i], 255);

    // A lower quality gives a smaller file: the quality setting is really passed on.
    Bitmap noisy = samplePicture(64, 64);
    noisy.makeOpaque();
    EXPECT_LT(PictureCodec::encodeJpeg(noisy, 20).size(), PictureCodec::encodeJpeg(noisy).size());
}

TEST(PictureCodec, SniffsTypeFromBytesOnly) {
    struct Case {
        std::vector<uint8_t> bytes;
        PictureType type;
    };
    const Case cases[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, PictureType::Png},
        {{0xFF, 0xD8, 0xFF, 0xE0}, PictureType::Jpeg},
        {{0xFF, 0xD8}, PictureType::Unknown},
        {{'G', 'I', 'F', '8', '9', 'a'}, PictureType::Unknown},
        {{0x89, 'P', 'N', 'G'}, PictureType::Unknown},
        {{}, PictureType::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureCodec::sniff(c.bytes), c.type);
    EXPECT_EQ(PictureCodec::sniff(nullptr, 10), PictureType::Unknown);

    auto info = PictureCodec::probe(PictureCodec::encodePng(samplePicture(12, 5)).data(),
                                    PictureCodec::encodePng(samplePicture(12, 5)).size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->type, PictureType::Png);
    EXPECT_EQ(info->width, 12);
    EXPECT_EQ(info->height, 5);
}

TEST(PictureCodec, BadBytesGiveAnErrorNotACrash) {
    auto png = PictureCodec::encodePng(samplePicture(40, 30));
    auto jpeg = PictureCodec::encodeJpeg(samplePicture(40, 30));
    std::vector<std::vector<uint8_t>> bad = {
        {},
        {1, 2, 3, 4, 5},
        std::vector<uint8_t>(png.begin(), png.begin() + 8),   // signature only
        std::vector<uint8_t>(png.begin(), png.begin() + 40),  // cut inside the data
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 3),
    };
    // Header claiming a huge picture: refused before any allocation.
    auto huge = png;
    huge[16] = 0x7F;  // width high byte
    huge[20] = 0x7F;  // height high byte
    bad.push_back(huge);
    // Corrupted body of a valid header.
    auto garbled = png;
    for (std::size_t i = 40; i < garbled.size(); ++i) garbled[i] = static_cast<uint8_t>(i * 31);
    bad.push_back(garbled);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        std::string error;
        auto out = PictureCodec::decode(bad[i], &error);
        EXPECT_FALSE(out) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
    std::string error;
    EXPECT_FALSE(PictureCodec::decodeFile("/nonexistent/dir/x.png", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    EXPECT_TRUE(PictureCodec::encodePng(Bitmap()).empty());
    EXPECT_TRUE(PictureCodec::encodeJpeg(Bitmap()).empty());
}

TEST(PictureCodec, WritesAndReadsFiles) {
    auto dir =
        std::filesystem::temp_directory_path() / ("picture_codec_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Bitmap src = samplePicture(20, 10);
    auto path = (dir / "a.png").string();
    ASSERT_TRUE(PictureCodec::writePng(src, path));
    auto back = PictureCodec::decodeFile(path);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == src);
    EXPECT_FALSE(PictureCodec::writePng(src, (dir / "missing" / "b.png").string()));
    std::filesystem::remove_all(dir);
}
