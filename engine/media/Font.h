#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::media {

// A font face at one pixel size. Every name resolves to Noto Sans CJK (Latin, Hangul and
// Japanese): the embedded "Verdana" to its Korean face, any other name (the device font) to
// its Japanese face. When the font file is missing the font still measures (roughly) but
// draws nothing, so layout never fails.
class Font {
  public:
    static constexpr const char* DEFAULT_NAME = "Verdana";

    // Shared per (name, size, bold). A CJK face costs megabytes, so only a few are open at a
    // time and they are re-sized on demand.
    static std::shared_ptr<Font> get(const std::string& name, int size, bool bold);
    static void clearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return _valid; }
    int size() const { return _size; }
    bool bold() const { return _bold; }
    // Distance between the tops of two lines, in pixels.
    int lineHeight() const;
    int ascent() const;
    // Width of a single line of UTF-8 text, in pixels.
    int measure(std::string_view utf8) const;
    // Alpha-blends one line of text in colour 0xRRGGBB into a straight-RGBA picture of
    // width x height, its top left at (x, y); parts outside are clipped.
    void drawText(std::string_view utf8, uint32_t rgb, uint8_t* rgba, int width, int height, int x,
                  int y) const;

  private:
    Font(std::string path, long face, int size, bool bold, bool valid);
    std::string _path;
    long _face;
    int _size;
    bool _bold;
    bool _valid;
};
using FontPtr = std::shared_ptr<Font>;

}  // namespace engine::media
