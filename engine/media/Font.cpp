#include "engine/media/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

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

// Open font handles, shared by every Font and re-sized as needed; least recently used go.
constexpr size_t MAX_OPEN = 8;
struct Handle {
    TTF_Font* font;
    std::string path;
    long face;
    int size;
    uint64_t lastUse;
};
// Closed at exit, so the leak checker sees nothing left open.
struct Pool {
    std::vector<Handle> open;
    ~Pool() {
        for (auto& h : open)
            if (TTF_WasInit()) TTF_CloseFont(h.font);
    }
};
std::vector<Handle>& handles() {
    static Pool pool;
    return pool.open;
}
uint64_t useCounter = 0;

void closeAll() {
    for (auto& h : handles())
        if (TTF_WasInit()) TTF_CloseFont(h.font);
    handles().clear();
}

TTF_Font* acquire(const std::string& path, long face, int size) {
    if (!ensureTtf()) return nullptr;
    auto& open = handles();
    Handle* reuse = nullptr;
    for (auto& h : open) {
        if (h.path != path || h.face != face) continue;
        if (h.size == size) {
            h.lastUse = ++useCounter;
            return h.font;
        }
        if (!reuse || h.lastUse < reuse->lastUse) reuse = &h;
    }
    if (open.size() < MAX_OPEN || reuse) {
        if (open.size() >= MAX_OPEN && reuse && TTF_SetFontSize(reuse->font, size) == 0) {
            reuse->size = size;
            reuse->lastUse = ++useCounter;
            return reuse->font;
        }
    }
    if (open.size() >= MAX_OPEN) {
        auto lru = std::min_element(open.begin(), open.end(), [](const Handle& a, const Handle& b) {
            return a.lastUse < b.lastUse;
        });
        TTF_CloseFont(lru->font);
        open.erase(lru);
    }
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), size, face);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open.push_back({f, path, face, size, ++useCounter});
    return f;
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
    long face = name == DEFAULT_NAME ? FACE_KR : FACE_JP;
    std::string path = bold ? BOLD_PATH : REGULAR_PATH;
    bool valid = acquire(path, face, size) != nullptr;
    FontPtr font(new Font(path, face, size, bold, valid));
    fonts.emplace(key, font);
    return font;
}

void Font::clearCache() {
    cache().clear();
    closeAll();
}

Font::Font(std::string path, long face, int size, bool bold, bool valid)
    : _path(std::move(path)), _face(face), _size(size), _bold(bold), _valid(valid) {}

Font::~Font() = default;

int Font::lineHeight() const {
    TTF_Font* f = _valid ? acquire(_path, _face, _size) : nullptr;
    return f ? TTF_FontLineSkip(f) : _size * 3 / 2;
}

int Font::ascent() const {
    TTF_Font* f = _valid ? acquire(_path, _face, _size) : nullptr;
    return f ? TTF_FontAscent(f) : _size;
}

int Font::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    TTF_Font* f = _valid ? acquire(_path, _face, _size) : nullptr;
    if (!f) return roughWidth(utf8, _size);
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return roughWidth(utf8, _size);
    return w;
}

void Font::drawText(std::string_view utf8, uint32_t rgb, uint8_t* rgba, int width, int height,
                    int x, int y) const {
    if (!_valid || utf8.empty() || !rgba) return;
    TTF_Font* f = acquire(_path, _face, _size);
    if (!f) return;
    std::string s(utf8);
    SDL_Color c{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
    SDL_Surface* src = TTF_RenderUTF8_Blended(f, s.c_str(), c);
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
