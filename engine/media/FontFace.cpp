#include "engine/media/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

namespace engine::media {

FontFace::FontFace(std::shared_ptr<void> library, void* ftFace, std::string path, long index)
    : _library(std::move(library)), _face(ftFace), _path(std::move(path)), _index(index) {}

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

void FontFace::activate(void* size) {
    if (!size) return;
    void* hb = shaper();
    if (_active == size) return;
    FT_Activate_Size(static_cast<FT_Size>(size));
    hb_ft_font_changed(static_cast<hb_font_t*>(hb));
    _active = size;
}

void FontFace::forget(void* size) {
    if (_active == size) _active = nullptr;
}

}  // namespace engine::media
