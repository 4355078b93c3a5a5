/*
 * Recognises PNG and JPEG by their first bytes, decodes them to RGBA bitmaps and encodes bitmaps
 * back. PNG decoding goes through libpng and JPEG through stb_image, while stb_image_write does
 * the encoding. decode checks type, file size and picture dimensions before pixels are allocated,
 * then hands the malloc'd pixels to the Bitmap without copying. Failures come back as an empty
 * optional, an empty vector or false, with the reason in the decoders' optional error string.
 */
#include "engine/media/PictureCodec.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/media/PngRgba.h"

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
// stb_image itself refuses a longer side, which also bounds what probe can report.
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

// stb calls this repeatedly with successive pieces; context is the output vector, which grows in
// order.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// A PNG decoded by libpng straight into the bitmap's rows: the whole inflated stream is never
// held beside the pixels, as stb_image holds it (a second picture's worth while it decodes).
// Same pixels as stb_image gives: 16-bit channels keep their high byte, no gamma is applied.
struct PngInput {
    const uint8_t* bytes;
    std::size_t size;
    std::size_t at;
};

// Compares with the bytes left, as at + length could overflow; at never passes size, so the
// subtraction cannot wrap. With 100 bytes and at 90, a request for 10 succeeds and one for 11
// fails. png_error does not return.
void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > in->size - in->at) png_error(png, "truncated picture");
    std::memcpy(out, in->bytes + in->at, length);
    in->at += length;
}

// libpng requires its error handler not to return. The message is copied first, then control lands
// at the setjmp in readPng.
void pngFail(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = message ? message : "unreadable picture";
    png_longjmp(png, 1);
}

// Warnings are dropped and decoding goes on; libpng's default handler would print them.
void pngWarn(png_structp, png_const_charp) {}

// What the decoding leaves behind, kept outside the function that sets the jump point, so that
// a jump out of libpng finds it as it was last written.
struct PngDecoding {
    PngInput input;
    std::string why;
    uint8_t* pixels = nullptr;
    // decodePng frees the row table on success and failure alike; the pixels go to the bitmap on
    // success and are freed otherwise.
    png_bytep* rows = nullptr;
    int width = 0, height = 0;
};

// False when libpng failed (the reason in `d.why`); `d.pixels` is then the caller's to free.
bool readPng(png_structp png, png_infop info, PngDecoding& d) {
    // Has to come before the libpng calls below, since any of them may jump back here. Locals in
    // this function stay plain values because a jump runs no destructors.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &d.input, pngRead);
    png_read_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    // Judged from the header, before any pixel memory is taken; the product is formed in 64 bits
    // so that it cannot overflow an int.
    if (w <= 0 || h <= 0 || w > PictureCodec::MAX_SIDE || h > PictureCodec::MAX_SIDE ||
        static_cast<long long>(w) * h > PictureCodec::MAX_PIXELS) {
        d.why = "picture too large";
        return false;
    }
    readAsRgba(png, info);
    png_set_interlace_handling(png);
    // Comes after the conversions are requested: it recomputes the row size that the next check
    // reads.
    png_read_update_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // The rows are spaced exactly four bytes per pixel, 400 for a width of 100; longer rows from
    // libpng would run into the next row or past the end.
    if (png_get_rowbytes(png, info) != rowBytes) {
        d.why = "unexpected row layout";
        return false;
    }
    d.pixels = static_cast<uint8_t*>(std::malloc(rowBytes * static_cast<std::size_t>(h)));
    d.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * static_cast<std::size_t>(h)));
    if (!d.pixels || !d.rows) {
        d.why = "out of memory";
        return false;
    }
    for (int y = 0; y < h; ++y) d.rows[y] = d.pixels + rowBytes * static_cast<std::size_t>(y);
    png_read_image(png, d.rows);
    png_read_end(png, nullptr);
    d.width = w;
    d.height = h;
    return true;
}

// Owns all that readPng leaves behind, so cleanup happens here whether it returned normally or
// through a jump.
std::optional<Bitmap> decodePng(const uint8_t* bytes, std::size_t size, std::string* error) {
    PngDecoding d{{bytes, size, 0}, {}, nullptr, nullptr, 0, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.why, pngFail, pngWarn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = info && readPng(png, info, d);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    std::free(d.rows);
    if (!ok) {
        std::free(d.pixels);
        // No reason is recorded when libpng's structures could not be created, hence the fallback
        // text.
        setError(error, "picture decoding failed: " + (d.why.empty() ? "out of memory" : d.why));
        return {};
    }
    return Bitmap::adoptRgba(d.width, d.height, d.pixels);
}

}  // namespace

// Size is tested before any byte is read, so null, empty or very short input gives Unknown.
PictureType PictureCodec::sniff(const uint8_t* bytes, std::size_t size) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes && size >= 8 && std::memcmp(bytes, png, 8) == 0) return PictureType::Png;
    if (bytes && size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return PictureType::Jpeg;
    }
    return PictureType::Unknown;
}

// Reads the header without decoding pixels. MAX_SIDE and MAX_PIXELS are not applied here, so a
// probed picture may still be refused by decode.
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
    // stb takes the length as an int, so a larger size would not survive the cast.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        setError(error, "picture file too large");
        return {};
    }
    if (type == PictureType::Png) return decodePng(bytes, size, error);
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
    // The final 4 forces RGBA output; comp still receives the file's own channel count.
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
    // Collected apart so that the path can go in front, as in "a.jpg: not a PNG or JPEG picture",
    // which is also what an empty file gives.
    std::string why;
    auto bitmap = decode(bytes, &why);
    if (!bitmap) setError(error, path + ": " + why);
    return bitmap;
}

// An empty result stands for both an empty bitmap and a failed encode; partial output is
// discarded.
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
    // Alpha is dropped, not blended, so a transparent pixel keeps its stored colour. Pixel 2 is
    // read from byte 8 and written to byte 6.
    for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        rgb[j] = src[i];
        rgb[j + 1] = src[i + 1];
        rgb[j + 2] = src[i + 2];
    }
    // Out-of-range quality is pulled in rather than refused: 0 becomes 1 and 150 becomes 100.
    if (!stbi_write_jpg_to_func(appendBytes, &out, bitmap.width(), bitmap.height(), 3, rgb.data(),
                                std::clamp(quality, 1, 100))) {
        out.clear();
    }
    return out;
}

bool PictureCodec::writePng(const Bitmap& bitmap, const std::string& path) {
    // Encoded before the file is opened, so a failed encode does not truncate an existing picture.
    std::vector<uint8_t> bytes = encodePng(bitmap);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace engine::media
