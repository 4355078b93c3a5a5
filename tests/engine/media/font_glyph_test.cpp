// Lines drawn glyph by glyph look and measure exactly as SDL_ttf draws and measures the whole
// line (the reference here): positions, kerning, overlaps and the line's extent included.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Font.h"

using engine::media::Font;
using engine::media::FontPtr;

namespace {

// Each file is a collection of several faces; the face index given on opening picks one.
constexpr const char* REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// SDL_ttf's picture of the line, source-over into a transparent picture of its own size.
std::vector<uint8_t> reference(TTF_Font* f, const std::string& s, uint32_t rgb, int w, int h) {
    std::vector<uint8_t> px(size_t(w) * h * 4, 0);
    SDL_Color c{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
    SDL_Surface* src = TTF_RenderUTF8_Blended(f, s.c_str(), c);
    // On failure the picture stays fully transparent.
    if (!src) return px;
    // RGBA32 means the bytes R, G, B, A in memory order on any platform, the layout the compared
    // buffers use.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(src);
    for (int y = 0; y < std::min(h, conv->h); ++y)
        for (int x = 0; x < std::min(w, conv->w); ++x) {
            // Surface rows are stepped by pitch, which may include padding, while the result is
            // packed at w * 4 bytes a row.
            const uint8_t* p = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch + x * 4;
            // Empty pixels of a blended surface can still carry the text colour with zero alpha.
            // Skipping them keeps zeros there, which matters because the buffers are compared byte
            // for byte.
            if (p[3] == 0) continue;
            uint8_t* d = &px[(size_t(y) * w + x) * 4];
            d[0] = p[0], d[1] = p[1], d[2] = p[2], d[3] = p[3];
        }
    SDL_FreeSurface(conv);
    return px;
}

}  // namespace

TEST(FontGlyphs, LinesMatchTheWholeLineRasteriser) {
    // SDL_ttf counts its initialisations, so the TTF_Quit at the end undoes just this one.
    ASSERT_EQ(TTF_Init(), 0);
    const char* texts[] = {"Hello",
                           "AVATAR Te Wa",
                           "jump (quick) fox!",
                           "Pelio 요리 料理",
                           "안녕하세요",
                           "こんにちは、日本。",
                           "Gold 1,234,567",
                           "ffi fl ~@#%",
                           "x",
                           " ",
                           "  a  ",
                           "ÀÉÎõü ñ",
                           "\xff\xfe broken",
                           "가나다 ABC 123"};
    const int sizes[] = {9, 12, 16, 20, 30, 48};
    int compared = 0;
    for (bool bold : {false, true}) {
        for (long face : {0L, 1L}) {
            // The reference face must be the one the name resolves to: index 1 for Verdana, 0 for
            // _sans.
            const std::string name = face == 1 ? "Verdana" : "_sans";
            for (int size : sizes) {
                TTF_Font* ref = TTF_OpenFontIndex(bold ? BOLD : REGULAR, size, face);
                ASSERT_TRUE(ref) << "Noto Sans CJK is missing";
                // Hinting changes glyph shapes, so the reference needs the same mode for pixels to
                // match exactly.
                TTF_SetFontHinting(ref, TTF_HINTING_LIGHT);
                FontPtr font = Font::get(name, size, bold);
                ASSERT_TRUE(font->valid());
                EXPECT_EQ(font->lineHeight(), TTF_FontLineSkip(ref));
                EXPECT_EQ(font->ascent(), TTF_FontAscent(ref));
                for (const char* t : texts) {
                    int w = 0, h = 0;
                    TTF_SizeUTF8(ref, t, &w, &h);
                    // Fatal on mismatch, because w also sizes both pictures compared below.
                    ASSERT_EQ(font->measure(t), w) << t << " size " << size << " bold " << bold;
                    if (w == 0) continue;
                    std::vector<uint8_t> mine(size_t(w) * h * 4, 0);
                    // The three channels of this colour differ, so swapped channels would show.
                    font->drawText(t, 0x3366CC, mine.data(), w, h, 0, 0);
                    EXPECT_EQ(mine, reference(ref, t, 0x3366CC, w, h))
                        << t << " size " << size << " bold " << bold;
                    ++compared;
                }
                TTF_CloseFont(ref);
            }
        }
    }
    // Guards against the loops passing by skipping: 2 weights, 2 faces, 6 sizes and 14 texts make
    // 336 cases, so at most 35 may have zero width.
    EXPECT_GT(compared, 300);
    TTF_Quit();
}
