#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine::media {

// One open font file face (FreeType) with its shaper, shared by the fonts of every size drawn
// from it. Sizes take turns: a font activates its own size before it shapes or loads a glyph.
// Belongs to one thread at a time (see FontLibrary).
class FontFace {
  public:
    // Takes an FT_Face opened from the library that `library` keeps alive.
    FontFace(std::shared_ptr<void> library, void* ftFace, std::string path, long index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    void* ftFace() const { return _face; }  // FT_Face
    void* shaper();                         // hb_font_t, made on first use
    void* buffer();                         // a shaping buffer, reused
    // Shapes one line left to right, at the active size, into buffer() (returned).
    void* shape(std::string_view utf8);
    const std::string& path() const { return _path; }
    long index() const { return _index; }

    // Makes an FT_Size of this face the active one; the shaper follows it.
    void activate(void* size);
    // The size is going: never take it for the active one again.
    void forget(void* size);
    // FreeType's active size was changed behind this face's back.
    void activeChanged() { _active = nullptr; }
    // Does now what a face's first text would: makes the shaper, shapes a sample and loads its
    // glyphs (the shaper's plan and FreeType's per-face tables are made on first use, a couple
    // of milliseconds for these big collections).
    void warm();

  private:
    std::shared_ptr<void> _library;
    void* _face;
    void* _hb = nullptr;
    void* _buffer = nullptr;
    void* _active = nullptr;
    std::string _path;
    long _index;
};

}  // namespace engine::media
