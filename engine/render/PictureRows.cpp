/*
 * Hands out a PNG's rows in order through libpng's sequential reader. open() checks the signature
 * and header and fixes the output format; each read() carries on where the last one stopped, with
 * libpng pulling bytes from the open stream through a callback. A libpng error jumps to the setjmp
 * made by start() or read(), whichever is running, and read() refuses from then on.
 */
#include "engine/render/PictureRows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>

#include "engine/media/PictureCodec.h"
#include "engine/media/PngRgba.h"

namespace engine::render {

struct PngRowsAccess {
    static void readBytes(png_structp png, png_bytep out, png_size_t length) {
        auto* self = static_cast<PngRows*>(png_get_io_ptr(png));
        self->_in.read(reinterpret_cast<char*>(out), std::streamsize(length));
        // Does not return: the error handler jumps away, so a file cut short never passes a
        // half-filled buffer on to libpng.
        if (std::size_t(self->_in.gcount()) != length) png_error(png, "truncated picture");
    }
};

namespace {
// libpng requires that its error handler never return; the 1 is what setjmp then yields.
void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void warn(png_structp, png_const_charp) {}
}  // namespace

bool PngRows::open() {
    // Once only.
    if (_png || _failed) return false;
    _in.open(_path, std::ios::binary);
    _failed = !_in || !start();
    return !_failed;
}

PngRows::~PngRows() {
    auto png = static_cast<png_structp>(_png);
    auto info = static_cast<png_infop>(_info);
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

bool PngRows::start() {
    uint8_t signature[8] = {};
    _in.read(reinterpret_cast<char*>(signature), sizeof signature);
    if (media::PictureCodec::sniff(signature, std::size_t(_in.gcount())) != media::PictureType::Png)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, warn);
    if (!png) return false;
    // Stored as soon as it exists, so the destructor frees it whichever return below is taken.
    _png = png;
    png_infop info = png_create_info_struct(png);
    if (!info) return false;
    _info = info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, PngRowsAccess::readBytes);
    // These bytes have already left the stream; without this libpng would look for the signature
    // in what follows it.
    png_set_sig_bytes(png, int(sizeof signature));
    png_read_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    if (w <= 0 || h <= 0 || w > media::PictureCodec::MAX_SIDE ||
        h > media::PictureCodec::MAX_SIDE ||
        static_cast<long long>(w) * h > media::PictureCodec::MAX_PIXELS)
        return false;
    // An interlaced picture's rows come only once all of it is read.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    // The same pixels as the whole picture's decoding gives.
    media::readAsRgba(png, info);
    png_read_update_info(png, info);
    // read() steps through the caller's buffer by this row size, so a different one would misplace
    // rows or overrun it.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 4) return false;
    _width = w;
    _height = h;
    return true;
}

// Asking for more rows than remain reads nothing and leaves the reader usable: with 8 of 10 rows
// read, 3 more are refused but 2 still come.
bool PngRows::read(uint8_t* rgba, int rows) {
    if (_failed || !_png || rows < 0 || rows > _height - _rowsRead) return false;
    auto png = static_cast<png_structp>(_png);
    // Set here: a jump lands in the call that made it.
    if (setjmp(png_jmpbuf(png))) {
        _failed = true;
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * 4;
    for (int r = 0; r < rows; ++r) png_read_row(png, rgba + rowBytes * std::size_t(r), nullptr);
    _rowsRead += rows;
    return true;
}

}  // namespace engine::render
