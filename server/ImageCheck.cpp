#include "server/ImageCheck.h"

#include <climits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
// Internal linkage: other parts of the program may carry their own copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace server {

ImageCheck::Result ImageCheck::check(std::string_view bytes, Kind kind, size_t maxBytes,
                                     int maxWidth, int maxHeight) {
    if (bytes.size() > maxBytes) return Result::TOO_LARGE;
    if (bytes.size() < 8 || bytes.size() > static_cast<size_t>(INT_MAX)) return Result::NOT_IMAGE;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    bool magicOk = kind == Kind::JPEG
                       ? (p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
                       : (p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G' &&
                          p[4] == 0x0D && p[5] == 0x0A && p[6] == 0x1A && p[7] == 0x0A);
    if (!magicOk) return Result::NOT_IMAGE;
    int w = 0, h = 0, comp = 0;
    int len = static_cast<int>(bytes.size());
    if (!stbi_info_from_memory(p, len, &w, &h, &comp)) return Result::NOT_IMAGE;
    if (w <= 0 || h <= 0) return Result::NOT_IMAGE;
    if (w > maxWidth || h > maxHeight) return Result::TOO_LARGE;
    // Decode the whole picture: a valid header on broken data is not a picture.
    unsigned char* pixels = stbi_load_from_memory(p, len, &w, &h, &comp, 0);
    if (!pixels) return Result::NOT_IMAGE;
    stbi_image_free(pixels);
    return Result::OK;
}

}  // namespace server
