#include "engine/media/PictureCodec.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

// The stb implementations are private to this file (static), so other code may compile its own
// copy without clashing symbols.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wconversion"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
// The decoded pixels are given to a Bitmap, which frees them with free().
#define STBI_MALLOC(size) std::malloc(size)
#define STBI_REALLOC(p, size) std::realloc(p, size)
#define STBI_FREE(p) std::free(p)
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::media {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

PictureType PictureCodec::sniff(const uint8_t* bytes, std::size_t size) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes && size >= 8 && std::memcmp(bytes, png, 8) == 0) return PictureType::Png;
    if (bytes && size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return PictureType::Jpeg;
    }
    return PictureType::Unknown;
}

std::optional<PictureCodec::Info> PictureCodec::probe(const uint8_t* bytes, std::size_t size) {
    PictureType type = sniff(bytes, size);
    if (type == PictureType::Unknown || size > static_cast<std::size_t>(INT_MAX)) return {};
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &comp)) return {};
    return Info{type, w, h};
}

std::optional<Bitmap> PictureCodec::decode(const uint8_t* bytes, std::size_t size,
                                           std::string* error) {
    PictureType type = sniff(bytes, size);
    if (type == PictureType::Unknown) {
        setError(error, "not a PNG or JPEG picture");
        return {};
    }
    if (size > static_cast<std::size_t>(INT_MAX)) {
        setError(error, "picture file too large");
        return {};
    }
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &comp)) {
        setError(error, std::string("unreadable picture header: ") + stbi_failure_reason());
        return {};
    }
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE ||
        static_cast<long long>(w) * h > MAX_PIXELS) {
        setError(error, "picture too large");
        return {};
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &comp, 4);
    if (!pixels) {
        setError(error, std::string("picture decoding failed: ") + stbi_failure_reason());
        return {};
    }
    // Kept as decoded: a copy would hold the picture twice for a moment.
    return Bitmap::adoptRgba(w, h, pixels);
}

std::optional<Bitmap> PictureCodec::decodeFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path);
        return {};
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::string why;
    auto bitmap = decode(bytes, &why);
    if (!bitmap) setError(error, path + ": " + why);
    return bitmap;
}

std::vector<uint8_t> PictureCodec::encodePng(const Bitmap& bitmap) {
    std::vector<uint8_t> out;
    if (bitmap.empty()) return out;
    if (!stbi_write_png_to_func(appendBytes, &out, bitmap.width(), bitmap.height(), 4,
                                bitmap.data(), bitmap.width() * 4)) {
        out.clear();
    }
    return out;
}

std::vector<uint8_t> PictureCodec::encodeJpeg(const Bitmap& bitmap, int quality) {
    std::vector<uint8_t> out;
    if (bitmap.empty()) return out;
    // stb drops a fourth channel for JPEG; pass RGB so that is explicit.
    std::vector<uint8_t> rgb(static_cast<std::size_t>(bitmap.width()) * bitmap.height() * 3);
    const uint8_t* src = bitmap.data();
    for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        rgb[j] = src[i];
        rgb[j + 1] = src[i + 1];
        rgb[j + 2] = src[i + 2];
    }
    if (!stbi_write_jpg_to_func(appendBytes, &out, bitmap.width(), bitmap.height(), 3, rgb.data(),
                                std::clamp(quality, 1, 100))) {
        out.clear();
    }
    return out;
}

bool PictureCodec::writePng(const Bitmap& bitmap, const std::string& path) {
    std::vector<uint8_t> bytes = encodePng(bitmap);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace engine::media
