#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Geom.h"

namespace engine::media {

// A picture in main memory: straight (not premultiplied) RGBA8, row-major, top row first.
// Every operation clips at the edges of both bitmaps; nothing ever writes outside.
class Bitmap {
  public:
    Bitmap() = default;
    // Filled with `rgba` (0xRRGGBBAA); transparent by default. Negative sizes make an empty bitmap.
    Bitmap(int width, int height, uint32_t rgba = 0);
    // Copies width * height * 4 bytes from `rgba` (null leaves it transparent).
    static Bitmap fromRgba(int width, int height, const uint8_t* rgba);
    // Keeps width * height * 4 bytes from malloc as they are, without a copy (a decoder's
    // result), and frees them with free(); empty (and `rgba` freed) for a size of none.
    static Bitmap adoptRgba(int width, int height, uint8_t* rgba);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width <= 0 || _height <= 0; }
    const uint8_t* data() const { return _pixels.data(); }
    uint8_t* data() { return _pixels.data(); }
    std::size_t byteSize() const { return _pixels.size(); }

    // 0xRRGGBBAA; 0 outside the bitmap.
    uint32_t getPixel(int x, int y) const;
    // Ignored outside the bitmap.
    void setPixel(int x, int y, uint32_t rgba);

    // Every pixel becomes `rgba`.
    void fill(uint32_t rgba);
    // Pixels of the rectangle (clipped) become `rgba`; fully transparent by default.
    void fillRect(int x, int y, int width, int height, uint32_t rgba = 0);

    // Block copy of `src` (or its `srcRect`) with its top-left corner at (dx, dy), replacing the
    // pixels underneath, alpha included.
    void copyFrom(const Bitmap& src, int dx, int dy);
    void copyFrom(const Bitmap& src, int sx, int sy, int width, int height, int dx, int dy);

    // Source-over blend of `src` with its alpha, top-left corner at (dx, dy).
    void blendFrom(const Bitmap& src, int dx, int dy);

    // `src` scaled by (scaleX, scaleY) with its top-left corner at (dx, dy), blended source-over
    // (or replacing, when `blend` is false). `smooth` samples bilinearly, otherwise the nearest
    // pixel.
    void drawScaled(const Bitmap& src, float dx, float dy, float scaleX, float scaleY,
                    bool smooth = true, bool blend = true);

    // A new bitmap of (width, height) with `src` scaled to fill it.
    static Bitmap scaled(const Bitmap& src, int width, int height, bool smooth = true);

    // The rectangle (clipped) as a new bitmap.
    Bitmap crop(int x, int y, int width, int height) const;

    // Every pixel whose 32-bit value isn't 0 takes the red, green and blue of `rgb` (0xRRGGBB)
    // and keeps its alpha.
    void recolor(uint32_t rgb);

    // Alpha of every pixel set to 255.
    void makeOpaque();

    // Largest per-channel difference between two bitmaps of the same size; 256 when the sizes
    // differ.
    static int maxDifference(const Bitmap& a, const Bitmap& b);

    bool operator==(const Bitmap&) const = default;

  private:
    // Bytes from malloc, so that a decoder's buffer is kept as it came.
    class Pixels {
      public:
        Pixels() = default;
        explicit Pixels(std::size_t size);  // zeroed
        Pixels(uint8_t* adopted, std::size_t size) : _bytes(adopted), _size(adopted ? size : 0) {}
        Pixels(const Pixels& other);
        Pixels& operator=(const Pixels& other);
        Pixels(Pixels&& other) noexcept
            : _bytes(std::move(other._bytes)), _size(std::exchange(other._size, 0)) {}
        Pixels& operator=(Pixels&& other) noexcept {
            _bytes = std::move(other._bytes);
            _size = std::exchange(other._size, 0);
            return *this;
        }
        uint8_t* data() const { return _bytes.get(); }
        std::size_t size() const { return _size; }
        uint8_t& operator[](std::size_t i) const { return _bytes[i]; }
        bool operator==(const Pixels& other) const;

      private:
        struct Free {
            void operator()(uint8_t* p) const noexcept { std::free(p); }
        };
        std::unique_ptr<uint8_t[], Free> _bytes;
        std::size_t _size = 0;
    };

    int _width = 0;
    int _height = 0;
    Pixels _pixels;
};

}  // namespace engine::media
