/*
 * Wraps one FreeType face together with a HarfBuzz font and buffer, both made on first use.
 * Callers activate a size, then shape; _active remembers which FT_Size the shaper last followed,
 * so repeated activation costs little.
 */
#include "engine/media/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

namespace engine::media {

FontFace::FontFace(std::shared_ptr<void> library, void* ftFace, std::string path, long index)
    : _library(std::move(library)), _face(ftFace), _path(std::move(path)), _index(index) {}

// The HarfBuzz font does not own the face it was made from, so it goes first; _library is released
// after this body, once the face is closed.
FontFace::~FontFace() {
    if (_buffer) hb_buffer_destroy(static_cast<hb_buffer_t*>(_buffer));
    if (_hb) hb_font_destroy(static_cast<hb_font_t*>(_hb));
    FT_Done_Face(static_cast<FT_Face>(_face));
}

void* FontFace::shaper() {
    if (!_hb) {
        hb_font_t* f = hb_ft_font_create(static_cast<FT_Face>(_face), nullptr);
        // Advances as the glyphs are loaded for drawing (light hinting), so they match.
        hb_ft_font_set_load_flags(f, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
        _hb = f;
        _active = nullptr;
    }
    return _hb;
}

void* FontFace::buffer() {
    if (!_buffer) _buffer = hb_buffer_create();
    return _buffer;
}

// The returned buffer is the shared one, so its glyphs last only until the next shape.
void* FontFace::shape(std::string_view utf8) {
    auto* buf = static_cast<hb_buffer_t*>(buffer());
    hb_buffer_clear_contents(buf);
    hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(buf, utf8.data(), int(utf8.size()), 0, -1);
    hb_shape(static_cast<hb_font_t*>(shaper()), buf, nullptr, 0);
    return buf;
}

void FontFace::activate(void* size) {
    if (!size) return;
    // Fetched before the comparison, because making the shaper resets _active.
    void* hb = shaper();
    if (_active == size) return;
    FT_Activate_Size(static_cast<FT_Size>(size));
    hb_ft_font_changed(static_cast<hb_font_t*>(hb));
    _active = size;
}

void FontFace::warm() {
    auto* ft = static_cast<FT_Face>(_face);
    FT_Size size = nullptr;
    if (FT_New_Size(ft, &size) != 0) return;
    FT_Activate_Size(size);
    // The new size was activated directly, so the remembered one no longer holds.
    _active = nullptr;
    if (FT_Set_Char_Size(ft, 0, 24 * 64, 0, 0) == 0) {
        activate(size);
        // Shaped as texts are, so its plan is the one they use.
        for (const char* sample : {"Aa 0!", "\xea\xb0\x80"}) {
            auto* buf = static_cast<hb_buffer_t*>(shape(sample));
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
            for (unsigned g = 0; g < count; ++g)
                FT_Load_Glyph(ft, info[g].codepoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
        }
        hb_buffer_clear_contents(static_cast<hb_buffer_t*>(buffer()));
    }
    // Cleared before the size is freed, lest a later size at the same address pass for active.
    forget(size);
    FT_Done_Size(size);
}

void FontFace::forget(void* size) {
    if (_active == size) _active = nullptr;
}

}  // namespace engine::media
