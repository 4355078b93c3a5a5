#include "engine/media/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace engine::media {

namespace {

constexpr const char* REGULAR_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* BOLD_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr long FACE_JP = 0;
constexpr long FACE_KR = 1;

using Key = std::tuple<std::string, int, bool>;
std::map<Key, FontPtr>& cache() {
    static std::map<Key, FontPtr> fonts;
    return fonts;
}

bool ensureTtf() {
    if (TTF_WasInit()) return true;
    return TTF_Init() == 0;
}

// Rough advance for when no font file is there: half an em for ASCII, a full em otherwise.
int roughWidth(std::string_view s, int size) {
    int w = 0;
    for (unsigned char ch : s) {
        if (ch < 0x80)
            w += size / 2;
        else if ((ch & 0xC0) != 0x80)
            w += size;
    }
    return w;
}

}  // namespace

FontPtr Font::get(const std::string& name, int size, bool bold) {
    size = std::clamp(size, 1, 512);
    Key key{name, size, bold};
    auto& fonts = cache();
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ensureTtf()) {
        long face = name == DEFAULT_NAME ? FACE_KR : FACE_JP;
        f = TTF_OpenFontIndex(bold ? BOLD_PATH : REGULAR_PATH, size, face);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    FontPtr font(new Font(f, size, bold));
    fonts.emplace(key, font);
    return font;
}

void Font::clearCache() {
    cache().clear();
}

Font::Font(TTF_Font* font, int size, bool bold) : _font(font), _size(size), _bold(bold) {}

Font::~Font() {
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

int Font::lineHeight() const {
    return _font ? TTF_FontLineSkip(_font) : _size * 3 / 2;
}

int Font::ascent() const {
    return _font ? TTF_FontAscent(_font) : _size;
}

int Font::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    if (!_font) return roughWidth(utf8, _size);
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(_font, s.c_str(), &w, &h) != 0) return roughWidth(utf8, _size);
    return w;
}

void Font::drawText(std::string_view utf8, uint32_t rgb, uint8_t* rgba, int width, int height,
                    int x, int y) const {
    if (!_font || utf8.empty() || !rgba) return;
    std::string s(utf8);
    SDL_Color c{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
    SDL_Surface* src = TTF_RenderUTF8_Blended(_font, s.c_str(), c);
    if (!src) return;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(src);
    if (!conv) return;
    for (int sy = 0; sy < conv->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height) continue;
        const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + size_t(sy) * conv->pitch;
        for (int sx = 0; sx < conv->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= width) continue;
            const uint8_t* p = row + sx * 4;
            if (p[3] == 0) continue;
            uint8_t* d = rgba + (size_t(dy) * width + dx) * 4;
            // Straight-alpha source-over.
            float sa = p[3] / 255.0f, da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            for (int i = 0; i < 3; ++i) {
                float v = (p[i] * sa + d[i] * da * (1 - sa)) / oa;
                d[i] = uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = uint8_t(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
    SDL_FreeSurface(conv);
}

}  // namespace engine::media
