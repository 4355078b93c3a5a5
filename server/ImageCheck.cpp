/*
 * Decides whether a byte string is an acceptable PNG or JPEG and produces a fresh encoding of its
 * picture. ImageCheck::check first tests size, signature and, for PNG, the header's dimensions,
 * then decodes to raw pixels and encodes those again in the same format. Only the pixels pass
 * between the two halves, so metadata and bytes after the picture do not reach the output. Each
 * codec call works on a job struct owned by check. The libraries report failure by longjmp back
 * into the decode or encode function, which cleans up and leaves the job's result or ok flag at
 * its failing default.
 */
#include "server/ImageCheck.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace server {

namespace {

using Result = ImageCheck::Result;

constexpr png_alloc_size_t PNG_CHUNK_MAX = 256 * 1024;  // ancillary chunks, inflated
constexpr long JPEG_MEMORY_MAX = 96L * 1024 * 1024;     // the decoder's working memory

// Rows are packed from the top with no padding, so row y starts at y * width * channels: a 10 by 2
// RGBA picture takes 80 bytes. The encoders assume 4 channels for PNG and 3 for JPEG instead of
// reading the field.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> data;
};

// ---- PNG ----

void pngWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler does not return, so this jumps to the setjmp of whichever
// decode or encode call is running. The message is dropped.
void pngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Data is fed to the decoder a little at a time and no more once the last row is out, so a
// stream that goes on past the picture is never inflated.
constexpr size_t PNG_FEED = 1024;

// The result starts as NOT_IMAGE, so a jump out of the decoder at any point already means refusal.
// The entries of rows point into out->data, which must not be resized while decoding goes on.
struct PngDecode {
    const unsigned char* data;
    size_t size;
    int maxWidth;
    int maxHeight;
    Pixels* out;
    Result result = Result::NOT_IMAGE;
    std::vector<png_bytep> rows;
    // The interlace pass that brings the final pixels; it stays 0 for a picture that is not
    // interlaced.
    int lastPass = 0;
    bool done = false;
};

// Called by libpng once the header is complete and before any row arrives; it fixes the output
// format and allocates the pixels.
void pngInfo(png_structp png, png_infop info) {
    auto* job = static_cast<PngDecode*>(png_get_progressive_ptr(png));
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > static_cast<png_uint_32>(job->maxWidth) ||
        h > static_cast<png_uint_32>(job->maxHeight)) {
        // Set before png_error, which jumps away and never returns here.
        job->result = Result::TOO_LARGE;
        png_error(png, "too large");
    }
    // Always 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte to pictures that have none; those with alpha or expanded
    // transparency keep their own.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        png_set_interlace_handling(png);
        // Small pictures leave some passes empty. One that is a single row high has nothing in
        // pass 6, which starts at row 1, so waiting for that pass would miss the end of the
        // picture.
        for (int pass = 0; pass < 7; ++pass)
            if (PNG_PASS_ROWS(h, pass) > 0 && PNG_PASS_COLS(w, pass) > 0) job->lastPass = pass;
    }
    png_read_update_info(png, info);
    // The row size is only meaningful after png_read_update_info has applied the transformations.
    // It must equal four bytes a pixel, because rows are later written into a buffer laid out that
    // way.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");
    job->out->width = static_cast<int>(w);
    job->out->height = static_cast<int>(h);
    job->out->channels = 4;
    job->out->data.assign(static_cast<size_t>(w) * h * 4, 0);
    job->rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        job->rows[y] = job->out->data.data() + static_cast<size_t>(y) * w * 4;
}

// Receives each row of each pass. With interlacing, a null row means this pass adds nothing to it,
// yet it still counts towards reaching the last row.
void pngRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    auto* job = static_cast<PngDecode*>(png_get_progressive_ptr(png));
    if (y >= job->rows.size()) return;
    // Merges the pass's new pixels into what earlier passes left in the row, so the buffer has to
    // persist between passes.
    if (row) png_progressive_combine_row(png, job->rows[y], row);
    if (pass == job->lastPass && y + 1 == job->rows.size()) job->done = true;
}

void pngEnd(png_structp png, png_infop) {
    static_cast<PngDecode*>(png_get_progressive_ptr(png))->done = true;
}

// Everything the decoder touches after setjmp lives in *job, so a jump loses nothing.
void decodePng(PngDecode* job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return;
    }
    // Errors raised from here on land in this branch with the job's result as it stood, NOT_IMAGE
    // or the TOO_LARGE set by pngInfo.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return;
    }
    png_set_user_limits(png, static_cast<png_uint_32>(job->maxWidth),
                        static_cast<png_uint_32>(job->maxHeight));
    // Bounds the memory one chunk may take and, below, how many ancillary chunks are kept, since
    // the limits on width and height do not cover these.
    png_set_chunk_malloc_max(png, PNG_CHUNK_MAX);
    png_set_chunk_cache_max(png, 128);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_progressive_read_fn(png, job, pngInfo, pngRow, pngEnd);
    // For 2500 bytes the feeds are 1024, 1024 and 452. The result turns OK only after the loop, so
    // an error later in the same feed as the last row still refuses the picture.
    for (size_t pos = 0; pos < job->size && !job->done; pos += PNG_FEED)
        png_process_data(png, info, const_cast<png_bytep>(job->data + pos),
                         std::min(PNG_FEED, job->size - pos));
    if (job->done) job->result = Result::OK;  // else the data ended before the picture did
    png_destroy_read_struct(&png, &info, nullptr);
}

void pngWrite(png_structp png, png_bytep data, png_size_t len) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), len);
}
// Must be supplied though there is nothing to flush: given null, libpng would fall back to a
// default that treats the io pointer as a FILE.
void pngFlush(png_structp) {}

// The row pointers live here and not in encodePng, because a longjmp must not skip the destructor
// of a local vector.
struct PngEncode {
    const Pixels* in;
    std::string* out;
    bool ok = false;
    std::vector<png_bytep> rows;
};

// Writes 8-bit RGBA without interlacing. After a failure the output string may hold a partial
// file, so ok has to be tested before using it.
void encodePng(PngEncode* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return;
    }
    const Pixels& p = *job->in;
    png_set_write_fn(png, job->out, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    job->rows.resize(static_cast<size_t>(p.height));
    // The cast is needed because libpng takes non-const row pointers, though writing only reads
    // the pixels.
    for (int y = 0; y < p.height; ++y)
        job->rows[static_cast<size_t>(y)] = const_cast<png_bytep>(
            p.data.data() + static_cast<size_t>(y) * static_cast<size_t>(p.width) * 4);
    png_write_image(png, job->rows.data());
    png_write_end(png, nullptr);
    job->ok = true;
    png_destroy_write_struct(&png, &info);
}

// ---- JPEG ----

struct JpegError {
    // Has to stay the first member: libjpeg hands back a pointer to mgr, and the handlers cast it
    // to JpegError to reach jump.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
// Silences the text only; the library still counts warnings in num_warnings, which decodeJpeg
// relies on.
void jpegMessage(j_common_ptr) {}

// A progressive picture of many scans costs a pass over all its blocks for each.
void jpegProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > ImageCheck::MAX_SCANS)
        std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 2);
}

struct JpegDecode {
    const unsigned char* data;
    unsigned long size;
    int maxWidth;
    int maxHeight;
    Pixels* out;
    Result result = Result::NOT_IMAGE;
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
};

void decodeJpeg(JpegDecode* job) {
    // jpeg_std_error fills in every handler, so the overrides must come after it, and all of this
    // before the decoder is created, since creation can already fail.
    job->cinfo.err = jpeg_std_error(&job->err.mgr);
    job->err.mgr.error_exit = jpegErrorExit;
    job->err.mgr.output_message = jpegMessage;
    if (setjmp(job->err.jump)) {
        jpeg_destroy_decompress(&job->cinfo);
        return;
    }
    jpeg_create_decompress(&job->cinfo);
    // Creation sets up the memory manager and clears the struct, so neither this limit nor the
    // progress monitor can be set earlier.
    job->cinfo.mem->max_memory_to_use = JPEG_MEMORY_MAX;
    job->progress.progress_monitor = jpegProgress;
    job->cinfo.progress = &job->progress;
    jpeg_mem_src(&job->cinfo, job->data, job->size);
    if (jpeg_read_header(&job->cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&job->cinfo);
        return;
    }
    if (job->cinfo.image_width == 0 || job->cinfo.image_height == 0 ||
        job->cinfo.image_width > static_cast<JDIMENSION>(job->maxWidth) ||
        job->cinfo.image_height > static_cast<JDIMENSION>(job->maxHeight)) {
        job->result = Result::TOO_LARGE;
        jpeg_destroy_decompress(&job->cinfo);
        return;
    }
    // libjpeg has no conversion from these to RGB, so they are refused as NOT_IMAGE.
    if (job->cinfo.jpeg_color_space == JCS_CMYK || job->cinfo.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&job->cinfo);
        return;
    }
    // Set after the header is read, which picks a default, and before decompression starts.
    // Greyscale is widened to three equal channels, so the rest handles one layout.
    job->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&job->cinfo);
    const JDIMENSION w = job->cinfo.output_width, h = job->cinfo.output_height;
    if (job->cinfo.output_components != 3) {
        jpeg_destroy_decompress(&job->cinfo);
        return;
    }
    job->out->width = static_cast<int>(w);
    job->out->height = static_cast<int>(h);
    job->out->channels = 3;
    job->out->data.resize(static_cast<size_t>(w) * h * 3);
    while (job->cinfo.output_scanline < h) {
        // The decoder advances output_scanline itself, so the target is worked out afresh each
        // time: at width 100, scanline 2 starts at byte 600.
        JSAMPROW row =
            job->out->data.data() + static_cast<size_t>(job->cinfo.output_scanline) * w * 3;
        jpeg_read_scanlines(&job->cinfo, &row, 1);
    }
    // A picture whose data ends early decodes as grey; the decoder warns, and so do we refuse.
    if (job->err.mgr.num_warnings > 0) {
        jpeg_destroy_decompress(&job->cinfo);
        return;
    }
    jpeg_destroy_decompress(&job->cinfo);  // what follows the last scan is never read
    job->result = Result::OK;
}

struct JpegEncode {
    const Pixels* in;
    std::string* out;
    bool ok = false;
    jpeg_compress_struct cinfo;
    JpegError err;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

// The counterpart of decodeJpeg, with the same error handling; it expects three bytes a pixel.
void encodeJpeg(JpegEncode* job) {
    job->cinfo.err = jpeg_std_error(&job->err.mgr);
    job->err.mgr.error_exit = jpegErrorExit;
    job->err.mgr.output_message = jpegMessage;
    if (setjmp(job->err.jump)) {
        jpeg_destroy_compress(&job->cinfo);
        return;
    }
    jpeg_create_compress(&job->cinfo);
    // The library allocates the buffer with malloc and leaves it to the caller; destroying the
    // compressor does not release it.
    jpeg_mem_dest(&job->cinfo, &job->buffer, &job->size);
    const Pixels& p = *job->in;
    job->cinfo.image_width = static_cast<JDIMENSION>(p.width);
    job->cinfo.image_height = static_cast<JDIMENSION>(p.height);
    job->cinfo.input_components = 3;
    job->cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first, and the quality afterwards so
    // that it is not overwritten.
    jpeg_set_defaults(&job->cinfo);
    jpeg_set_quality(&job->cinfo, ImageCheck::JPEG_QUALITY, TRUE);  // baseline
    jpeg_start_compress(&job->cinfo, TRUE);
    while (job->cinfo.next_scanline < job->cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(p.data.data() + static_cast<size_t>(job->cinfo.next_scanline) *
                                                     static_cast<size_t>(p.width) * 3);
        jpeg_write_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_compress(&job->cinfo);
    // The buffer and size are final only once jpeg_finish_compress has flushed the last bytes.
    job->out->assign(reinterpret_cast<char*>(job->buffer), job->size);
    job->ok = true;
    jpeg_destroy_compress(&job->cinfo);
}

}  // namespace

// The string at encoded is written only when the result is OK. It may be null, but the picture is
// still encoded, and a failure there still refuses it. maxWidth and maxHeight must not be
// negative, as they are compared after a cast to unsigned.
ImageCheck::Result ImageCheck::check(std::string_view bytes, Kind kind, size_t maxBytes,
                                     int maxWidth, int maxHeight, std::string* encoded) {
    if (bytes.size() > maxBytes) return Result::TOO_LARGE;
    // Eight bytes is the length of the PNG signature, so the comparisons below stay inside the
    // input.
    if (bytes.size() < 8 || bytes.size() > static_cast<size_t>(INT_MAX)) return Result::NOT_IMAGE;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    bool magicOk = kind == Kind::JPEG
                       ? (p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
                       : (p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G' &&
                          p[4] == 0x0D && p[5] == 0x0A && p[6] == 0x1A && p[7] == 0x0A);
    if (!magicOk) return Result::NOT_IMAGE;
    // The PNG header's dimensions, read before the decoder's own limit would refuse them as
    // broken: a picture over the cap is too large, not unreadable.
    if (kind == Kind::PNG && bytes.size() >= 24 && std::memcmp(p + 12, "IHDR", 4) == 0) {
        auto be32 = [](const unsigned char* b) {
            // The bytes 00 00 04 00 give 1024. Widening to uint32_t before the shift keeps a high
            // first byte from overflowing a signed int.
            return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
        };
        if (be32(p + 16) > static_cast<uint32_t>(maxWidth) ||
            be32(p + 20) > static_cast<uint32_t>(maxHeight))
            return Result::TOO_LARGE;
    }
    Pixels pixels;
    std::string out;
    if (kind == Kind::PNG) {
        auto job = std::make_unique<PngDecode>();
        job->data = p;
        job->size = bytes.size();
        job->maxWidth = maxWidth;
        job->maxHeight = maxHeight;
        job->out = &pixels;
        decodePng(job.get());
        if (job->result != Result::OK) return job->result;
        PngEncode enc{&pixels, &out, false, {}};
        encodePng(&enc);
        if (!enc.ok) return Result::NOT_IMAGE;
    } else {
        // make_unique zeroes the struct, so the cleanup after a failed creation finds a null
        // memory manager and not a stray pointer.
        auto job = std::make_unique<JpegDecode>();
        job->data = p;
        job->size = static_cast<unsigned long>(bytes.size());
        job->maxWidth = maxWidth;
        job->maxHeight = maxHeight;
        job->out = &pixels;
        decodeJpeg(job.get());
        if (job->result != Result::OK) return job->result;
        auto enc = std::make_unique<JpegEncode>();
        enc->in = &pixels;
        enc->out = &out;
        encodeJpeg(enc.get());
        if (enc->buffer) std::free(enc->buffer);
        if (!enc->ok) return Result::NOT_IMAGE;
    }
    if (encoded) *encoded = std::move(out);
    return Result::OK;
}

}  // namespace server
