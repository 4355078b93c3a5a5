// A PNG read a few rows at a time gives the same straight RGBA as the whole picture decoded, for
// every kind of PNG the atlases may be saved as; a file whose rows cannot come in order
// (interlaced) or at all (truncated, not a PNG) says so instead of giving made-up rows.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/PictureCodec.h"
#include "engine/render/PictureRows.h"

namespace {

using engine::media::PictureCodec;
using engine::render::PngRows;
namespace fs = std::filesystem;

struct Kind {
    const char* name;
    int colorType;
    int depth;
    bool interlaced;
};

// Channels a pixel of that kind is written with, at its depth.
int channels(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// A picture of varied pixels in that kind (a palette of 16 with a transparent entry).
void writeKind(const std::string& path, const Kind& k, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), k.depth, k.colorType,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (k.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        for (int i = 0; i < 16; ++i)
            palette[i] = {png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5)};
        png_set_PLTE(png, info, palette, 16);
        png_byte alpha[2] = {0, 128};
        png_set_tRNS(png, info, alpha, 2, nullptr);
    }
    png_write_info(png, info);
    const int bytesPer = k.depth / 8;
    std::vector<png_byte> row(std::size_t(w) * channels(k.colorType) * bytesPer);
    std::vector<png_bytep> rows;
    std::vector<std::vector<png_byte>> all;
    for (int y = 0; y < h; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = k.colorType == PNG_COLOR_TYPE_PALETTE ? png_byte((i + y) % 16)
                                                           : png_byte((i * 37 + y * 11) & 0xFF);
        all.push_back(row);
    }
    for (auto& r : all) rows.push_back(r.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

class PictureRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("picture_rows_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(PictureRowsTest, RowsReadInPartsAreThoseOfTheWholePicture) {
    const Kind kinds[] = {
        {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false},
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false},
        {"gray", PNG_COLOR_TYPE_GRAY, 8, false},
        {"gray and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
    };
    const int w = 23, h = 17;
    for (const auto& k : kinds) {
        const std::string path = (dir / "k.png").string();
        writeKind(path, k, w, h);
        const auto whole = PictureCodec::decodeFile(path);
        ASSERT_TRUE(whole) << k.name;
        PngRows rows(path);
        ASSERT_TRUE(rows.open()) << k.name;
        ASSERT_EQ(rows.width(), w) << k.name;
        ASSERT_EQ(rows.height(), h) << k.name;
        // Parts of uneven sizes, as a strip's rows come.
        std::vector<uint8_t> got;
        for (int top = 0, part = 1; top < h; top += part, part = part % 5 + 1) {
            const int n = std::min(part, h - top);
            std::vector<uint8_t> buf(std::size_t(w) * 4 * std::size_t(n));
            ASSERT_TRUE(rows.read(buf.data(), n)) << k.name << " rows from " << top;
            got.insert(got.end(), buf.begin(), buf.end());
        }
        ASSERT_EQ(got.size(), whole->byteSize()) << k.name;
        EXPECT_TRUE(std::equal(got.begin(), got.end(), whole->data())) << k.name;
        uint8_t extra[23 * 4];
        EXPECT_FALSE(rows.read(extra, 1)) << k.name << ": no row past the last";
    }
}

TEST_F(PictureRowsTest, AFileWhoseRowsCannotBeReadInOrderSaysSo) {
    const std::string png = (dir / "p.png").string();
    struct Case {
        const char* name;
        bool opens;  // the header reads
    };
    // Interlaced: its rows come only once the whole is read. Truncated: the header reads, the
    // rows run out. Not a PNG, or missing: nothing opens.
    writeKind((dir / "interlaced.png").string(), {"", PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 9, 9);
    writeKind(png, {"", PNG_COLOR_TYPE_RGB_ALPHA, 8, false}, 64, 64);
    {
        std::vector<char> bytes(fs::file_size(png));
        FILE* f = std::fopen(png.c_str(), "rb");
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        f = std::fopen((dir / "truncated.png").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size() / 2, f);
        std::fclose(f);
        f = std::fopen((dir / "text.png").c_str(), "wb");
        std::fputs("not a picture at all", f);
        std::fclose(f);
    }
    const std::pair<std::string, Case> cases[] = {
        {"interlaced.png", {"interlaced", false}},
        {"truncated.png", {"truncated", true}},
        {"text.png", {"not a PNG", false}},
        {"missing.png", {"missing", false}},
    };
    for (const auto& [file, c] : cases) {
        PngRows rows((dir / file).string());
        EXPECT_EQ(rows.open(), c.opens) << c.name;
        std::vector<uint8_t> buf(64 * 4);
        if (!c.opens) {
            EXPECT_FALSE(rows.read(buf.data(), 1)) << c.name << ": no rows";
            continue;
        }
        int read = 0;
        while (read < 64 && rows.read(buf.data(), 1)) ++read;
        EXPECT_LT(read, 64) << c.name << ": the rows run out before the last";
        EXPECT_FALSE(rows.read(buf.data(), 1)) << c.name << ": nothing after a fault";
    }
}

}  // namespace
