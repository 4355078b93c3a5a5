/*
 * Checks PictureCodec's encoders and decoders against each other and against bytes made elsewhere.
 * Most tests draw a synthetic picture, encode it, decode the result and compare: PNG must come
 * back exactly, JPEG within a tolerance and fully opaque. A round trip can't show a mistake that
 * both directions share, so the last test has libpng write its inputs directly and compares the
 * decoded pixels with values worked out by hand.
 */
#include <gtest/gtest.h>
#include <png.h>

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
            // The max with 1 keeps a picture one pixel wide or high from dividing by zero; its
            // gradient is then just 0. At w = 98 red runs from 0 to 97 * 255 / 97 = 255.
            uint32_t r = (x * 255) / std::max(1, w - 1), g = (y * 255) / std::max(1, h - 1);
            uint32_t bl = ((x / 8 + y / 8) % 2) ? 200 : 40;
            // Alpha wraps at 256: in the top row x = 36 gives 252 and x = 37 gives 259 % 256 = 3.
            // Pixel (0, 0) has alpha 0 but blue 40, so an exact round trip must also keep the
            // colour under full transparency.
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
    // This is the last pixel of 21x13, far outside the 5x5 that `other` held before, so a size
    // left over from the old bitmap would show here.
    EXPECT_EQ(other.getPixel(20, 12), src.getPixel(20, 12));
}

TEST(PictureCodec, JpegRoundTripIsCloseAndOpaque) {
    // Smooth content: JPEG at quality 90 keeps it within a few levels.
    Bitmap src(64, 48);
    // The factors keep each channel inside its byte: red reaches 63 * 4 = 252 and green 47 * 5 =
    // 235, so neither spills into its neighbour.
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
    // A cut signature is Unknown, not a guess: the first four bytes of a PNG or the first two of a
    // JPEG aren't enough.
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

    // Pointer and size come from two separate encodings. Both temporary vectors live until the
    // full expression ends, so the pointer holds during the call, and the size fits as long as
    // equal pictures encode to equally many bytes.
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
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so the big-endian width sits at bytes 16 to 19 and the height at 20 to 23. The width
    // 40, 0x00000028, becomes 0x7F000028, over two billion.
    huge[16] = 0x7F;  // width high byte
    huge[20] = 0x7F;  // height high byte
    bad.push_back(huge);
    // Corrupted body of a valid header.
    auto garbled = png;
    // Signature and header chunk end at byte 32, so starting at 40 leaves the size intact and
    // spoils what follows. The product is cut to a byte: 40 * 31 = 1240 is stored as 216.
    for (std::size_t i = 40; i < garbled.size(); ++i) garbled[i] = static_cast<uint8_t>(i * 31);
    bad.push_back(garbled);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // A fresh string for each case, so a message left by the one before can't pass for this
        // one's.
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

namespace {

// A PNG of the given kind written by libpng from raw rows (a palette and its alpha when given).
std::vector<uint8_t> writeKind(int w, int h, int colorType, int depth, bool interlaced,
                               const std::vector<std::vector<uint8_t>>& rows,
                               const std::vector<png_color>& palette = {},
                               const std::vector<uint8_t>& paletteAlpha = {}) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a fatal error by jumping back here, where setjmp then returns nonzero. The
    // caller recognises the empty result as a failed write, not a failed decode.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth, colorType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    // tRNS may hold fewer entries than the palette, and the colours past its end stay opaque. Its
    // entries belong to palette colours, so PLTE is set first.
    if (!paletteAlpha.empty())
        png_set_tRNS(png, info, paletteAlpha.data(), int(paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    // png_write_image reads h row pointers, so `rows` must hold h rows of full length. It runs the
    // Adam7 passes itself, so an interlaced picture is also given as plain whole rows.
    for (const auto& r : rows) pointers.push_back(const_cast<png_bytep>(r.data()));
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

// Pictures of every kind a PNG may store come out as straight 8-bit RGBA: a palette with alpha,
// grey at 2 bits, grey and alpha at 16 bits (the high byte kept), colour interlaced.
TEST(PictureCodec, EveryKindOfPngDecodesToRgba) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint32_t> want;  // 0xRRGGBBAA, row by row, 3 x 2
    };
    const std::vector<png_color> palette{{255, 0, 0}, {0, 128, 255}, {10, 20, 30}};
    // Palette row {0, 1, 2} reads as red with alpha 255, then (0, 128, 255) with alpha 128 = 0x80,
    // then (10, 20, 30), which has no alpha entry and gets 0xFF. The 2-bit row 0b00011000 splits
    // into 00, 01, 10 and a spare 00, giving 0, 85 and 170.
    const Case cases[] = {
        {"palette with alpha",
         writeKind(3, 2, PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1, 2}, {2, 1, 0}}, palette,
                   {255, 128}),
         {0xFF0000FF, 0x0080FF80, 0x0A141EFF, 0x0A141EFF, 0x0080FF80, 0xFF0000FF}},
        // 2-bit grey 0..3 scales to 0, 85, 170, 255; rows pack four pixels a byte, high first.
        {"grey at 2 bits",
         writeKind(3, 2, PNG_COLOR_TYPE_GRAY, 2, false, {{0b00011000}, {0b11100100}}),
         {0x000000FF, 0x555555FF, 0xAAAAAAFF, 0xFFFFFFFF, 0xAAAAAAFF, 0x555555FF}},
        {"grey and alpha at 16 bits",
         writeKind(3, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false,
                   {{0x12, 0x34, 0xFF, 0xFF, 0x80, 0x00, 0x40, 0x11, 0x00, 0x00, 0x00, 0x00},
                    {0xFF, 0xFF, 0x01, 0x02, 0xAB, 0xCD, 0xEF, 0x01, 0x7F, 0xFF, 0xFF, 0x00}}),
         {0x121212FF, 0x80808040, 0x00000000, 0xFFFFFF01, 0xABABABEF, 0x7F7F7FFF}},
        {"colour interlaced",
         writeKind(3, 2, PNG_COLOR_TYPE_RGB, 8, true,
                   {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}}),
         {0x010203FF, 0x040506FF, 0x070809FF, 0x0A0B0CFF, 0x0D0E0FFF, 0x101112FF}},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        std::string error;
        auto got = PictureCodec::decode(c.bytes, &error);
        ASSERT_TRUE(got) << c.name << ": " << error;
        ASSERT_EQ(got->width(), 3) << c.name;
        ASSERT_EQ(got->height(), 2) << c.name;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got->getPixel(i % 3, i / 3), c.want[size_t(i)]) << c.name << " pixel " << i;
    }
}
