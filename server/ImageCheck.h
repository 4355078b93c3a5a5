#pragma once
#include <string_view>

#include "server/ErrorCode.h"

namespace server {

// Decides whether uploaded bytes are a real picture of the expected kind within the caps.
class ImageCheck {
  public:
    enum class Kind { JPEG, PNG };
    enum class Result { OK, NOT_IMAGE, TOO_LARGE };

    static Result check(std::string_view bytes, Kind kind, size_t maxBytes, int maxWidth,
                        int maxHeight);
    // The refusal code of a result; nullptr for OK.
    static const char* refusal(Result r) {
        return r == Result::OK          ? nullptr
               : r == Result::TOO_LARGE ? errcode::TOO_LARGE
                                        : errcode::BAD_IMAGE;
    }
};

}  // namespace server
