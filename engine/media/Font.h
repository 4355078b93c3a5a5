#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::media {

class FontFace;

// A font face at one pixel size. Every name resolves to Noto Sans CJK (Latin, Hangul and
// Japanese): the embedded "Verdana" to its Korean face, any other name (the device font) to
// its Japanese face. When the font file is missing the font still measures (roughly) but
// draws nothing, so layout never fails.
//
// Lines are shaped (kerning included) and their glyphs placed on whole pixels; a glyph is
// rasterised on its own, so a glyph atlas can draw text from pictures made once per glyph.
class Font {
  public:
    static constexpr const char* DEFAULT_NAME = "Verdana";

    // Shared per (name, size, bold); the faces themselves are opened once per file.
    static std::shared_ptr<Font> get(const std::string& name, int size, bool bold);
    static void clearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return _valid; }
    int size() const { return _size; }
    bool bold() const { return _bold; }
    // Distinct for every font made in this process (glyph caches key on it).
    uint64_t id() const { return _id; }
    // Distance between the tops of two lines, in pixels.
    int lineHeight() const;
    int ascent() const;
    // Width of a single line of UTF-8 text, in pixels.
    int measure(std::string_view utf8) const;

    // A glyph's picture: coverage rows of width x rows, its top left at (left, -top) from the
    // pen on the baseline.
    struct GlyphBox {
        int left = 0, top = 0, width = 0, rows = 0;
    };
    // A glyph of a line and the top left of its picture in the line (the line's top left is
    // the origin, as drawText places it).
    struct PlacedGlyph {
        uint32_t glyph = 0;
        int x = 0, y = 0;
        GlyphBox box;
    };
    // The glyphs of one line, in drawing order; empty glyph pictures are left out.
    void placeGlyphs(std::string_view utf8, std::vector<PlacedGlyph>& out) const;
    // Rasterises one glyph into width x rows coverage bytes (box as placeGlyphs gave it).
    bool rasterize(uint32_t glyph, std::vector<uint8_t>& coverage, GlyphBox& box) const;

    // Alpha-blends one line of text in colour 0xRRGGBB into a straight-RGBA picture of
    // width x height, its top left at (x, y); parts outside are clipped.
    void drawText(std::string_view utf8, uint32_t rgb, uint8_t* rgba, int width, int height, int x,
                  int y) const;

  private:
    struct Line;
    Font(std::shared_ptr<FontFace> face, int size, bool bold);
    // Shapes a line into _line; false when nothing can be shaped.
    bool shape(std::string_view utf8) const;
    const GlyphBox& boxOf(uint32_t glyph) const;

    std::shared_ptr<FontFace> _face;
    void* _sizeObject = nullptr;  // this font's FreeType size
    int _size;
    bool _bold;
    bool _valid;
    uint64_t _id;
    int _ascent = 0, _height = 0, _lineSkip = 0;
    mutable std::unordered_map<uint32_t, GlyphBox> _boxes;
    // Widths of words and lines measured before: layout measures the same words again and
    // again as texts change. Bounded; cleared when full.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    mutable std::unordered_map<std::string, int, TextHash, std::equal_to<>> _widths;
    std::unique_ptr<Line> _line;
};
using FontPtr = std::shared_ptr<Font>;

}  // namespace engine::media
