/*
 * Encodes synthetic pictures to JPEG or PNG bytes in memory and decodes such bytes back to RGBA.
 * Ordinary pictures take a fixed pixel pattern through the stb writer, whose output a callback
 * gathers in a string. The two hostile kinds are put together by hand: a PNG from its signature,
 * its chunks and a zlib stream, and a JPEG by encoding a progressive picture with libjpeg and
 * repeating its first scan.
 */
#include "TestImages.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cstdlib>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
// Decoded from memory only, as the game decodes: without the file readers there is no
// callback context the optimiser believes may be read uninitialised.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace servertest {

namespace {

// The writer may hand over one picture in several pieces, so each is appended; ctx is the
// std::string being filled.
void append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                           static_cast<size_t>(size));
}

// The bytes depend on the index alone, so equal sizes give equal pictures: 0, 37, 74, 111, 148,
// 185, 222, then 259 & 0xFF = 3.
std::vector<unsigned char> pixels(int w, int h, int comp) {
    std::vector<unsigned char> p(static_cast<size_t>(w * h * comp));
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<unsigned char>((i * 37) & 0xFF);
    return p;
}

// PNG stores numbers with the highest byte first: 366 is written as 00 00 01 6E.
void be32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The length counts the data alone, while the CRC covers type and data, hence the joined body.
// Empty data still gives a whole chunk with length 0.
void chunk(std::string& out, const char* type, const std::string& data) {
    be32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                          static_cast<uInt>(body.size()))));
}

}  // namespace

std::string makeJpeg(int w, int h) {
    std::string out;
    auto p = pixels(w, h, 3);
    stbi_write_jpg_to_func(append, &out, w, h, 3, p.data(), 90);
    return out;
}

std::string makePng(int w, int h) {
    std::string out;
    auto p = pixels(w, h, 4);
    stbi_write_png_to_func(append, &out, w, h, 4, p.data(), w * 4);
    return out;
}

std::string makePngInflateBomb(int w, int h, size_t inflated) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, static_cast<uint32_t>(w));
    be32(ihdr, static_cast<uint32_t>(h));
    // The explicit length is needed because the string holds zero bytes, where a plain C string
    // would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    // Zeros are valid rows (filter 0, black) for as long as the picture lasts, then go on.
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> zeros(1 << 20, 0), out(1 << 20);
    std::string data;
    for (size_t done = 0; done < inflated;) {
        size_t n = std::min(zeros.size(), inflated - done);
        done += n;
        z.next_in = zeros.data();
        z.avail_in = static_cast<uInt>(n);
        int flush = done >= inflated ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer can mean that more output is waiting, so deflate runs again until
        // it leaves room. By then it has taken in the whole block, and next_in may be replaced.
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            data.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(png, "IDAT", data);
    chunk(png, "IEND", "");
    return png;
}

std::string makeJpegScanBomb(int w, int h, int scans) {
    // A real progressive picture first.
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    // Must follow jpeg_set_defaults, which would clear the scan script again.
    jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    auto p = pixels(w, h, 3);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = p.data() + static_cast<size_t>(c.next_scanline) * static_cast<size_t>(w) * 3;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    // buf and size are final once compression has finished. The library allocated buf with malloc,
    // so it is copied and then freed here.
    std::string jpg(reinterpret_cast<char*>(buf), size);
    std::free(buf);
    jpeg_destroy_compress(&c);
    // The first scan: its SOS segment and entropy data up to the next marker.
    size_t sos = jpg.find("\xFF\xDA");
    // The segment length is big-endian and counts its own two bytes but not the marker: a length
    // of 12 puts the entropy data at sos + 14.
    size_t len =
        (static_cast<unsigned char>(jpg[sos + 2]) << 8) | static_cast<unsigned char>(jpg[sos + 3]);
    size_t end = sos + 2 + len;
    while (end + 1 < jpg.size()) {
        auto b = static_cast<unsigned char>(jpg[end + 1]);
        // Inside entropy data FF 00 stands for a plain FF byte and FF D0 to FF D7 are restart
        // markers, so none of these ends the scan.
        if (static_cast<unsigned char>(jpg[end]) == 0xFF && b != 0x00 && !(b >= 0xD0 && b <= 0xD7))
            break;
        ++end;
    }
    std::string scan = jpg.substr(sos, end - sos);
    std::string bomb = jpg.substr(0, sos);
    for (int i = 0; i < scans; ++i) bomb += scan;
    bomb += "\xFF\xD9";
    return bomb;
}

Decoded decodeImage(const std::string& bytes) {
    Decoded d;
    int comp = 0;
    unsigned char* px =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size()), &d.width, &d.height, &comp, 4);
    // A fresh Decoded keeps the width at 0 even if the decoder had filled in d before it gave up.
    if (!px) return {};
    d.rgba.assign(px, px + static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4);
    stbi_image_free(px);
    return d;
}

}  // namespace servertest
