#pragma once
#include <string>
#include <string_view>

#include "server/ErrorCode.h"

namespace server {

// Decides whether uploaded bytes are a real picture of the expected kind within the caps, and
// encodes it afresh. Decoding stops at the caps: dimensions are checked before any pixel is
// decoded, PNG data is inflated only up to the rows the header promises, ancillary chunks are
// held to a small allocation, and a JPEG may have at most MAX_SCANS scans.
class ImageCheck {
  public:
    enum class Kind { JPEG, PNG };
    enum class Result { OK, NOT_IMAGE, TOO_LARGE };

    static constexpr int MAX_SCANS = 64;
    static constexpr int JPEG_QUALITY = 90;

    // On OK, *encoded (when given) holds the server's own encoding of the pixels: baseline
    // JPEG or plain RGBA PNG. Nothing of the upload beyond its pixels survives.
    static Result check(std::string_view bytes, Kind kind, size_t maxBytes, int maxWidth,
                        int maxHeight, std::string* encoded = nullptr);
    // The refusal code of a result; nullptr for OK.
    static const char* refusal(Result r) {
        return r == Result::OK          ? nullptr
               : r == Result::TOO_LARGE ? errcode::TOO_LARGE
                                        : errcode::BAD_IMAGE;
    }
};

}  // namespace server
