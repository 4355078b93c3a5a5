/*
 * Draws, scales and compares pictures pixel by pixel in main memory. Rectangles are first cut down
 * to the part inside the bitmap by clipSpan() or the same arithmetic inline, and the loops then
 * index the bytes unchecked, so that clipping is what keeps them in bounds. Operations that read
 * one bitmap while writing another first copy the source when both are the same object. Pixels
 * owns the memory and gives Bitmap its deep copies and cheap moves.
 */
#include "engine/media/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace engine::media {

namespace {

struct Span {
    int x0, y0, x1, y1;  // half-open
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Cuts a rectangle to 0..maxW by 0..maxH. With x = -3, w = 10 and maxW = 5 the columns are 0 to 5.
Span clipSpan(int x, int y, int w, int h, int maxW, int maxH) {
    // 64-bit sums: huge offsets from outside input must not overflow.
    long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
    long long x1 = std::min<long long>(static_cast<long long>(x) + w, maxW);
    long long y1 = std::min<long long>(static_cast<long long>(y) + h, maxH);
    // An end before its start is raised to the start, so a rectangle wholly outside or of negative
    // size has an extent of 0, and crop() can subtract without going negative.
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(x0, x1)),
            static_cast<int>(std::max(y0, y1))};
}

// Shifts fix the byte order as R, G, B, A on any machine, whatever its endianness.
inline void put(uint8_t* p, uint32_t rgba) {
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
}

// Source-over of straight RGBA values; s and d in 0..255.
inline void blendPixel(uint8_t* d, const float s[4]) {
    float sa = s[3] / 255.0f;
    if (sa <= 0) return;
    float da = d[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    for (int c = 0; c < 3; ++c) {
        // Dividing by the resulting alpha turns the weighted sum back into a straight colour; oa
        // is at least sa, so it isn't 0 here. White at alpha 128 over opaque black: sa = 0.502, oa
        // = 1, giving 128 in each colour.
        float v = (s[c] * sa + d[c] * da * (1 - sa)) / oa;
        d[c] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    d[3] = static_cast<uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L));
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t rgba) {
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    // Widened before multiplying, so the byte count isn't computed in int.
    _pixels = Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Fresh memory is already zeroed, which is transparent black, so 0 needs no pass over the
    // pixels.
    if (rgba != 0) fill(rgba);
}

Bitmap Bitmap::fromRgba(int width, int height, const uint8_t* rgba) {
    Bitmap b(width, height);
    if (rgba && !b.empty()) std::memcpy(b._pixels.data(), rgba, b._pixels.size());
    return b;
}

Bitmap Bitmap::adoptRgba(int width, int height, uint8_t* rgba) {
    Bitmap b;
    if (width <= 0 || height <= 0 || !rgba) {
        // Ownership passes to this function even when it refuses the size, so the caller must not
        // free `rgba` in either case.
        std::free(rgba);
        return b;
    }
    b._width = width;
    b._height = height;
    b._pixels =
        Pixels(rgba, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return b;
}

Bitmap::Pixels::Pixels(std::size_t size)
    : _bytes(static_cast<uint8_t*>(std::calloc(size, 1))), _size(size) {
    if (size && !_bytes) throw std::bad_alloc();
}

Bitmap::Pixels::Pixels(const Pixels& other) : Pixels() {
    *this = other;
}

Bitmap::Pixels& Bitmap::Pixels::operator=(const Pixels& other) {
    if (this == &other) return *this;
    // Handled apart because an empty buffer holds no memory to copy from.
    if (other._size == 0) {
        _bytes.reset();
        _size = 0;
        return *this;
    }
    // Equal sizes reuse the present block and only overwrite its bytes.
    if (_size != other._size) {
        auto* fresh = static_cast<uint8_t*>(std::malloc(other._size));
        // The new block is obtained before the old one is let go, so a failed allocation leaves
        // this object as it was.
        if (!fresh) throw std::bad_alloc();
        _bytes.reset(fresh);
        _size = other._size;
    }
    std::memcpy(_bytes.get(), other._bytes.get(), _size);
    return *this;
}

bool Bitmap::Pixels::operator==(const Pixels& other) const {
    return _size == other._size && (_size == 0 || std::memcmp(data(), other.data(), _size) == 0);
}

uint32_t Bitmap::getPixel(int x, int y) const {
    // The 0 returned outside can't be told from a transparent black pixel inside.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Bitmap::setPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    put(&_pixels[(static_cast<std::size_t>(y) * _width + x) * 4], rgba);
}

void Bitmap::fill(uint32_t rgba) {
    fillRect(0, 0, _width, _height, rgba);
}

void Bitmap::fillRect(int x, int y, int width, int height, uint32_t rgba) {
    Span s = clipSpan(x, y, width, height, _width, _height);
    if (s.empty()) return;
    for (int yy = s.y0; yy < s.y1; ++yy) {
        uint8_t* row = &_pixels[(static_cast<std::size_t>(yy) * _width) * 4];
        for (int xx = s.x0; xx < s.x1; ++xx) put(row + xx * 4, rgba);
    }
}

void Bitmap::copyFrom(const Bitmap& src, int dx, int dy) {
    copyFrom(src, 0, 0, src._width, src._height, dx, dy);
}

void Bitmap::copyFrom(const Bitmap& src, int sx, int sy, int width, int height, int dx, int dy) {
    // Works from a copy: source and target rows may overlap, which memcpy doesn't allow, and rows
    // already written would be read again as source.
    if (&src == this) {
        Bitmap tmp = src;
        copyFrom(tmp, sx, sy, width, height, dx, dy);
        return;
    }
    // Clip the source rectangle to the source, then the destination to this bitmap.
    Span s = clipSpan(sx, sy, width, height, src._width, src._height);
    if (s.empty()) return;
    // Offset from source to target coordinates, taken from the unclipped corner so that clipping
    // doesn't shift the picture. With sx = -3 and dx = 0, the source is clipped to start at column
    // 0 and ox = 3, so that column lands at 3.
    long long ox = static_cast<long long>(dx) - sx, oy = static_cast<long long>(dy) - sy;
    long long x0 = std::max<long long>(s.x0 + ox, 0), y0 = std::max<long long>(s.y0 + oy, 0);
    long long x1 = std::min<long long>(s.x1 + ox, _width),
              y1 = std::min<long long>(s.y1 + oy, _height);
    if (x1 <= x0 || y1 <= y0) return;
    std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (long long y = y0; y < y1; ++y) {
        const uint8_t* from =
            &src._pixels[(static_cast<std::size_t>(y - oy) * src._width + (x0 - ox)) * 4];
        uint8_t* to = &_pixels[(static_cast<std::size_t>(y) * _width + x0) * 4];
        std::memcpy(to, from, rowBytes);
    }
}

void Bitmap::blendFrom(const Bitmap& src, int dx, int dy) {
    // Without the copy, pixels already blended would be read again as source.
    if (&src == this) {
        Bitmap tmp = src;
        blendFrom(tmp, dx, dy);
        return;
    }
    Span s = clipSpan(dx, dy, src._width, src._height, _width, _height);
    if (s.empty()) return;
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            const uint8_t* sp =
                &src._pixels[(static_cast<std::size_t>(y - dy) * src._width + (x - dx)) * 4];
            // Alpha 0 and 255 give the same result as blendPixel() would, without its
            // floating-point work.
            if (sp[3] == 0) continue;
            uint8_t* dp = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
            if (sp[3] == 255) {
                std::memcpy(dp, sp, 4);
                continue;
            }
            float f[4] = {float(sp[0]), float(sp[1]), float(sp[2]), float(sp[3])};
            blendPixel(dp, f);
        }
    }
}

void Bitmap::drawScaled(const Bitmap& src, float dx, float dy, float scaleX, float scaleY,
                        bool smooth, bool blend) {
    if (&src == this) {
        Bitmap tmp = src;
        drawScaled(tmp, dx, dy, scaleX, scaleY, smooth, blend);
        return;
    }
    // Written as !(scale > 0) so that NaN is refused along with zero and negative scales.
    if (src.empty() || empty() || !(scaleX > 0) || !(scaleY > 0) || !std::isfinite(dx) ||
        !std::isfinite(dy)) {
        return;
    }
    double right = dx + double(src._width) * scaleX, bottom = dy + double(src._height) * scaleY;
    // Clamped while still double, because converting a value outside int's range is undefined.
    // Rounding outwards takes in every pixel the picture touches; the centre tests below drop
    // those whose centre lies outside it.
    int x0 = static_cast<int>(std::clamp<double>(std::floor(dx), 0, _width));
    int y0 = static_cast<int>(std::clamp<double>(std::floor(dy), 0, _height));
    int x1 = static_cast<int>(std::clamp<double>(std::ceil(right), 0, _width));
    int y1 = static_cast<int>(std::clamp<double>(std::ceil(bottom), 0, _height));
    const int sw = src._width, sh = src._height;
    auto texel = [&](int x, int y) {
        return &src._pixels[(static_cast<std::size_t>(y) * sw + x) * 4];
    };
    for (int y = y0; y < y1; ++y) {
        double v = (y + 0.5 - dy) / scaleY;  // source coordinate of this pixel's centre
        // At scaleY = 2 and dy = 0, rows 0 and 1 map to 0.25 and 0.75, both in source row 0, and
        // row 2 maps to 1.25. With dy = 0.6 row 0 falls before the picture and is skipped.
        if (v < 0 || v >= sh) continue;
        for (int x = x0; x < x1; ++x) {
            double u = (x + 0.5 - dx) / scaleX;
            if (u < 0 || u >= sw) continue;
            float out[4];
            if (!smooth) {
                // Both coordinates are at least 0 here, so the cast rounds down to the texel that
                // contains the point.
                const uint8_t* p = texel(static_cast<int>(u), static_cast<int>(v));
                for (int c = 0; c < 4; ++c) out[c] = p[c];
            } else {
                // Bilinear on premultiplied values so transparent neighbours add no fringe.
                double fu = u - 0.5, fv = v - 0.5;
                // Taking off 0.5 puts whole numbers on texel centres. floor is needed since fu can
                // be negative: u = 0.25 gives fu = -0.25, ix = -1 and ax = 0.75, where a plain
                // cast would give 0.
                int ix = static_cast<int>(std::floor(fu)), iy = static_cast<int>(std::floor(fv));
                double ax = fu - ix, ay = fv - iy;
                // Neighbours beyond an edge repeat the edge texel, so in the example above ix = -1
                // and 0 both read column 0.
                int xa = std::clamp(ix, 0, sw - 1), xb = std::clamp(ix + 1, 0, sw - 1);
                int ya = std::clamp(iy, 0, sh - 1), yb = std::clamp(iy + 1, 0, sh - 1);
                const uint8_t* q[4] = {texel(xa, ya), texel(xb, ya), texel(xa, yb), texel(xb, yb)};
                // The four weights add up to 1, in the same order as the texels in q.
                double w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
                double acc[4] = {0, 0, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    double a = q[k][3] / 255.0;
                    for (int c = 0; c < 3; ++c) acc[c] += w[k] * q[k][c] * a;
                    acc[3] += w[k] * q[k][3];
                }
                double a = acc[3] / 255.0;
                // Back to straight colour. Halfway between opaque red and a transparent texel,
                // acc[0] = 127.5 and a = 0.5, so red stays 255 while alpha becomes 127.5. With no
                // alpha at all the colour is set to 0 instead of dividing by it.
                for (int c = 0; c < 3; ++c) out[c] = a > 0 ? static_cast<float>(acc[c] / a) : 0.0f;
                out[3] = static_cast<float>(acc[3]);
            }
            uint8_t* dp = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
            if (blend) {
                blendPixel(dp, out);
            } else {
                // Replacing writes alpha as well, so transparent source pixels clear what was
                // there.
                for (int c = 0; c < 4; ++c) {
                    dp[c] = static_cast<uint8_t>(std::clamp(std::lround(out[c]), 0L, 255L));
                }
            }
        }
    }
}

Bitmap Bitmap::scaled(const Bitmap& src, int width, int height, bool smooth) {
    Bitmap out(width, height);
    if (out.empty() || src.empty()) return out;
    // Each axis gets its own factor, so proportions may change: 10 wide to 25 is 2.5. Blending is
    // off because the target is new and takes the source's pixels as they are.
    out.drawScaled(src, 0, 0, float(width) / src._width, float(height) / src._height, smooth,
                   false);
    return out;
}

Bitmap Bitmap::crop(int x, int y, int width, int height) const {
    Span s = clipSpan(x, y, width, height, _width, _height);
    // The result has the clipped size, which can be smaller than asked for; a rectangle wholly
    // outside gives an empty bitmap.
    Bitmap out(s.x1 - s.x0, s.y1 - s.y0);
    out.copyFrom(*this, s.x0, s.y0, out._width, out._height, 0, 0);
    return out;
}

void Bitmap::recolor(uint32_t rgb) {
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        uint8_t* p = &_pixels[i];
        // All four bytes are tested, not just alpha: a pixel with alpha 0 but some colour left is
        // recoloured too.
        if ((p[0] | p[1] | p[2] | p[3]) == 0) continue;
        p[0] = static_cast<uint8_t>(rgb >> 16);
        p[1] = static_cast<uint8_t>(rgb >> 8);
        p[2] = static_cast<uint8_t>(rgb);
    }
}

void Bitmap::makeOpaque() {
    // Starts at the first alpha byte and steps a pixel at a time, leaving the colours alone.
    for (std::size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 255;
}

int Bitmap::maxDifference(const Bitmap& a, const Bitmap& b) {
    // Bytes can differ by 255 at most, so 256 can't be mistaken for a real difference.
    if (a._width != b._width || a._height != b._height) return 256;
    int worst = 0;
    for (std::size_t i = 0; i < a._pixels.size(); ++i) {
        worst = std::max(worst, std::abs(int(a._pixels[i]) - int(b._pixels[i])));
    }
    return worst;
}

}  // namespace engine::media
