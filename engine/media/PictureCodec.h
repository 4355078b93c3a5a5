#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Bitmap.h"

namespace engine::media {

enum class PictureType : uint8_t { Unknown, Png, Jpeg };

// PNG and JPEG decoding and encoding. The type always comes from the bytes, never from a file
// name. Bad input gives an error, never a crash.
class PictureCodec {
  public:
    // Pictures larger than this on either side are refused (memory guard for outside input).
    static constexpr int MAX_SIDE = 16384;
    static constexpr long long MAX_PIXELS = 64LL * 1024 * 1024;
    static constexpr int JPEG_QUALITY = 90;

    static PictureType sniff(const uint8_t* bytes, std::size_t size);
    static PictureType sniff(const std::vector<uint8_t>& bytes) {
        return sniff(bytes.data(), bytes.size());
    }

    struct Info {
        PictureType type = PictureType::Unknown;
        int width = 0;
        int height = 0;
    };
    // Type and size from the header only, without decoding the pixels.
    static std::optional<Info> probe(const uint8_t* bytes, std::size_t size);

    // To straight RGBA. On failure returns nothing and, when `error` is given, says why.
    static std::optional<Bitmap> decode(const uint8_t* bytes, std::size_t size,
                                        std::string* error = nullptr);
    static std::optional<Bitmap> decode(const std::vector<uint8_t>& bytes,
                                        std::string* error = nullptr) {
        return decode(bytes.data(), bytes.size(), error);
    }
    static std::optional<Bitmap> decodeFile(const std::string& path, std::string* error = nullptr);

    // PNG with alpha. Empty on failure (an empty bitmap).
    static std::vector<uint8_t> encodePng(const Bitmap& bitmap);
    // JPEG without alpha (dropped, not blended). Empty on failure.
    static std::vector<uint8_t> encodeJpeg(const Bitmap& bitmap, int quality = JPEG_QUALITY);
    static bool writePng(const Bitmap& bitmap, const std::string& path);
};

}  // namespace engine::media
