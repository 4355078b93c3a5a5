#pragma once

#include <png.h>

namespace engine::media {

// Has libpng give a picture's rows as straight 8-bit RGBA, as stb_image gives them: 16-bit
// channels keep their high byte, palettes and gray widen, a missing alpha is opaque.
inline void readAsRgba(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
}

}  // namespace engine::media
