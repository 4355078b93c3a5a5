/*
 * Turns lines of UTF-8 into measured widths, placed glyphs and blended pixels, using FreeType and
 * the shaper held by FontFace. Fonts come cached from get, and several may share one face, so
 * shape and rasterize activate their own size before using it. shape fills _line, which measure,
 * placeGlyphs and drawText read straight afterwards; the next shape overwrites it. A font whose
 * face or size could not be set up stays invalid: it measures by estimate and draws nothing.
 * Caches, _line and scratch buffers have no locks, so calls belong on one thread at a time.
 */
#include "engine/media/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/media/FontFace.h"
#include "engine/media/FontLibrary.h"

namespace engine::media {

namespace {

// Must stay equal to the flags FontFace gives the shaper, or the advances would no longer fit the
// pictures loaded here.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// 26.6 fixed point to whole pixels.
int floor26(long v) {
    // Masking the low six bits first rounds towards minus infinity, where plain division would
    // round towards zero: -1 becomes -64, then -1.
    return int((v & -64) / 64);
}
int ceil26(long v) {
    return floor26(v + 63);
}

using Key = std::tuple<std::string, int, bool>;
std::map<Key, FontPtr>& cache() {
    static std::map<Key, FontPtr> fonts;
    return fonts;
}

uint64_t nextId = 0;

// Rough advance for when no font file is there: half an em for ASCII, a full em otherwise.
int roughWidth(std::string_view s, int size) {
    // UTF-8 continuation bytes (10xxxxxx) add nothing, so each character counts once: at size 20,
    // "A" plus one Hangul syllable gives 10 + 20 = 30.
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

// The last shaped line: glyph positions in 26.6 from the pen's start, and the line's extent.
struct Font::Line {
    struct Pos {
        uint32_t glyph;
        long x, y;
    };
    std::vector<Pos> glyphs;
    int width = 0, height = 0;
    // How far glyphs reach left of the pen's start and above the line's top; adding these shifts
    // them to coordinates from 0.
    int xStart = 0, yStart = 0;
};

FontPtr Font::get(const std::string& name, int size, bool bold) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    size = std::clamp(size, 1, 512);
    Key key{name, size, bold};
    auto& fonts = cache();
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    long index = name == DEFAULT_NAME ? FontLibrary::FACE_KR : FontLibrary::FACE_JP;
    auto face = FontLibrary::current().face(
        bold ? FontLibrary::BOLD_PATH : FontLibrary::REGULAR_PATH, index);
    FontPtr font(new Font(std::move(face), size, bold));
    // A font without a face is cached as well, so a missing file yields the same estimating font
    // until clearCache.
    fonts.emplace(key, font);
    return font;
}

// Drops only the cache's own references; a font still held elsewhere lives on with its old face,
// while the next get makes a new one with a new id.
void Font::clearCache() {
    cache().clear();
}

Font::Font(std::shared_ptr<FontFace> face, int size, bool bold)
    : _face(std::move(face)),
      _size(size),
      _bold(bold),
      _valid(false),
      _id(++nextId),
      _line(std::make_unique<Line>()) {
    // Estimates that hold if any step below fails: size 20 gives a line height of 30 and an ascent
    // of 20.
    _height = size * 3 / 2;
    _lineSkip = size * 3 / 2;
    _ascent = size;
    if (!_face) return;
    FT_Face ft = static_cast<FT_Face>(_face->ftFace());
    FT_Size sz = nullptr;
    if (FT_New_Size(ft, &sz) != 0) return;
    // FT_Set_Char_Size changes the face's active size, so the new one has to be active first or
    // another font's size would be altered.
    FT_Activate_Size(sz);
    // With both resolutions 0 FreeType assumes 72 dpi, where one point is one pixel; the size goes
    // in as 26.6, so 20 becomes 1280.
    if (FT_Set_Char_Size(ft, 0, FT_F26Dot6(size) * 64, 0, 0) != 0) {
        FT_Done_Size(sz);
        return;
    }
    // The shaper follows on this font's first use.
    _face->activeChanged();
    _sizeObject = sz;
    FT_Fixed scale = ft->size->metrics.y_scale;
    // y_scale takes font units to 26.6 pixels; rounding up keeps a fraction of a pixel from being
    // cut off.
    _ascent = ceil26(FT_MulFix(ft->ascender, scale));
    _height = ceil26(FT_MulFix(ft->ascender - ft->descender, scale));
    _lineSkip = ceil26(FT_MulFix(ft->height, scale));
    _valid = true;
}

Font::~Font() {
    if (_sizeObject) {
        // Forgotten before it is freed: a later FT_Size could get the same address, and activate
        // would then wrongly take it for the active one. The face outlives this body because _face
        // is released after it.
        _face->forget(_sizeObject);
        FT_Done_Size(static_cast<FT_Size>(_sizeObject));
    }
}

int Font::lineHeight() const {
    return _lineSkip;
}

int Font::ascent() const {
    return _ascent;
}

// Needs this font's size to be active on a miss, which shape sees to. A glyph that fails to load
// is cached as an empty box and so is not tried again.
const Font::GlyphBox& Font::boxOf(uint32_t glyph) const {
    auto it = _boxes.find(glyph);
    if (it != _boxes.end()) return it->second;
    GlyphBox box;
    FT_Face ft = static_cast<FT_Face>(_face->ftFace());
    if (FT_Load_Glyph(ft, glyph, LOAD_FLAGS) == 0) {
        FT_GlyphSlot slot = ft->glyph;
        box = {slot->bitmap_left, slot->bitmap_top, int(slot->bitmap.width),
               int(slot->bitmap.rows)};
        // With no bitmap extent in the slot, the box comes from the 26.6 metrics, rounding left
        // down and right up: bearing 70 and width 500 give minx 1, maxx 9 and a width of 8.
        if (box.left == 0 && box.top == 0 && box.width == 0 && box.rows == 0) {
            const FT_Glyph_Metrics& m = slot->metrics;
            int minx = floor26(m.horiBearingX), maxx = ceil26(m.horiBearingX + m.width);
            int maxy = floor26(m.horiBearingY), miny = maxy - ceil26(m.height);
            box = {minx, maxy, maxx - minx, maxy - miny};
        }
    }
    return _boxes.emplace(glyph, box).first->second;
}

bool Font::shape(std::string_view utf8) const {
    Line& line = *_line;
    line.glyphs.clear();
    line.width = 0;
    line.xStart = line.yStart = 0;
    if (!_valid) return false;
    // Text ends at a NUL, as it would in C.
    if (size_t nul = utf8.find('\0'); nul != std::string_view::npos) utf8 = utf8.substr(0, nul);
    _face->activate(_sizeObject);
    auto* buf = static_cast<hb_buffer_t*>(_face->shape(utf8));
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    long x = 0, y = 0;
    // Starting from the pen's origin and the font's full height means a line of low letters is
    // still _height tall; glyphs can only widen these bounds.
    int minx = 0, maxx = 0, miny = 0, maxy = _height;
    for (unsigned g = 0; g < count; ++g) {
        const GlyphBox& box = boxOf(info[g].codepoint);
        long px = x + pos[g].x_offset;
        // The baseline lies _ascent pixels below the line's top. HarfBuzz offsets point up while
        // picture rows run down, hence the subtraction.
        long py = y + long(_ascent) * 64 - pos[g].y_offset;
        x += pos[g].x_advance;
        y += pos[g].y_advance;
        line.glyphs.push_back({info[g].codepoint, px, py});
        int bx = floor26(px) + box.left, by = floor26(py) - box.top;
        minx = std::min(minx, bx);
        maxx = std::max(maxx, bx + box.width);
        miny = std::min(miny, by);
        maxy = std::max(maxy, by + box.rows);
    }
    // The final pen position counts too, so trailing spaces, which have no picture, still add to
    // the width.
    maxx = std::max(maxx, floor26(x));
    // A glyph starting at -2 in a line ending at 50 gives xStart 2 and width 52.
    line.xStart = minx < 0 ? -minx : 0;
    line.yStart = miny < 0 ? -miny : 0;
    line.width = maxx - minx;
    line.height = maxy - miny;
    return true;
}

int Font::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // A hit returns without shaping, so _line may still describe some other text after measure.
    if (auto it = _widths.find(utf8); it != _widths.end()) return it->second;
    int w = shape(utf8) ? _line->width : roughWidth(utf8, _size);
    constexpr size_t MAX_WIDTHS = 4096;
    // Emptied before the insert, so the map holds at most 4096 entries.
    if (_widths.size() >= MAX_WIDTHS) _widths.clear();
    _widths.emplace(std::string(utf8), w);
    return w;
}

void Font::placeGlyphs(std::string_view utf8, std::vector<PlacedGlyph>& out) const {
    out.clear();
    // A line without width draws nothing at all.
    if (utf8.empty() || !shape(utf8) || _line->width == 0) return;
    // shape has already put each of these glyphs in _boxes, so boxOf only looks them up here.
    for (const Line::Pos& p : _line->glyphs) {
        const GlyphBox& box = boxOf(p.glyph);
        if (box.width <= 0 || box.rows <= 0) continue;
        out.push_back({p.glyph, _line->xStart + floor26(p.x) + box.left,
                       _line->yStart + floor26(p.y) - box.top, box});
    }
}

bool Font::rasterize(uint32_t glyph, std::vector<uint8_t>& coverage, GlyphBox& box) const {
    coverage.clear();
    box = {};
    if (!_valid) return false;
    // Another font of the same face may have been active since the line was shaped.
    _face->activate(_sizeObject);
    FT_Face ft = static_cast<FT_Face>(_face->ftFace());
    if (FT_Load_Glyph(ft, glyph, LOAD_FLAGS | FT_LOAD_COLOR) != 0) return false;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = ft->glyph->bitmap;
    box = {ft->glyph->bitmap_left, ft->glyph->bitmap_top, int(bm.width), int(bm.rows)};
    // A glyph without columns gets no rows either, so box and the empty coverage agree.
    if (box.width == 0) box.rows = 0;
    coverage.assign(size_t(box.width) * box.rows, 0);
    for (int r = 0; r < box.rows; ++r) {
        // pitch is the step to the next row down and may include padding, so it can differ from
        // the width.
        const uint8_t* src = bm.buffer + long(r) * bm.pitch;
        uint8_t* dst = coverage.data() + size_t(r) * box.width;
        for (int c = 0; c < box.width; ++c) {
            switch (bm.pixel_mode) {
                case FT_PIXEL_MODE_MONO:
                    // Eight pixels to a byte, highest bit first: column 10 is byte 1, mask 0x20.
                    dst[c] = (src[c / 8] & (0x80 >> (c % 8))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_GRAY:
                    dst[c] = src[c];
                    break;
                case FT_PIXEL_MODE_BGRA:
                    // Colour glyphs keep only their alpha byte, so they are drawn in the text's
                    // colour.
                    dst[c] = src[c * 4 + 3];
                    break;
                default:
                    dst[c] = 0;
            }
        }
    }
    return true;
}

namespace {
// Per-line coverage as the whole line is drawn: overlapping glyphs keep the union of their bits.
std::vector<uint8_t>& lineScratch() {
    static std::vector<uint8_t> px;
    return px;
}
std::vector<uint8_t>& glyphScratch() {
    static std::vector<uint8_t> px;
    return px;
}
std::vector<Font::PlacedGlyph>& placedScratch() {
    static std::vector<Font::PlacedGlyph> g;
    return g;
}
}  // namespace

void Font::drawText(std::string_view utf8, uint32_t rgb, uint8_t* rgba, int width, int height,
                    int x, int y) const {
    if (!_valid || utf8.empty() || !rgba) return;
    auto& placed = placedScratch();
    placeGlyphs(utf8, placed);
    if (placed.empty()) return;
    // Still the line placeGlyphs has just shaped; rasterize below leaves _line alone.
    const int lw = _line->width, lh = _line->height;
    auto& line = lineScratch();
    line.assign(size_t(lw) * lh, 0);
    auto& cov = glyphScratch();
    for (const PlacedGlyph& g : placed) {
        GlyphBox box;
        if (!rasterize(g.glyph, cov, box)) continue;
        for (int r = 0; r < box.rows; ++r) {
            int ly = g.y + r;
            if (ly < 0 || ly >= lh) continue;
            for (int c = 0; c < box.width; ++c) {
                int lx = g.x + c;
                // The rendered box can differ from the one used for the line's extent, so pixels
                // outside the line are dropped.
                if (lx < 0 || lx >= lw) continue;
                line[size_t(ly) * lw + lx] |= cov[size_t(r) * box.width + c];
            }
        }
    }
    const uint8_t col[3] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    for (int sy = 0; sy < lh; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height) continue;
        for (int sx = 0; sx < lw; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= width) continue;
            uint8_t a = line[size_t(sy) * lw + sx];
            // Skipping zero coverage also keeps oa above zero for the division below.
            if (a == 0) continue;
            uint8_t* d = rgba + (size_t(dy) * width + dx) * 4;
            // Straight-alpha source-over.
            float sa = a / 255.0f, da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            for (int i = 0; i < 3; ++i) {
                // Coverage 51 (sa 0.2) of colour 200 over an opaque 100 gives 40 + 80 = 120.
                float v = (col[i] * sa + d[i] * da * (1 - sa)) / oa;
                d[i] = uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = uint8_t(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

}  // namespace engine::media
