#pragma once
#include <string_view>

namespace server {

// Decides whether uploaded bytes are a real picture of the expected kind within the caps.
class ImageCheck {
  public:
    enum class Kind { JPEG, PNG };
    enum class Result { OK, NOT_IMAGE, TOO_LARGE };

    static Result check(std::string_view bytes, Kind kind, size_t maxBytes, int maxWidth,
                        int maxHeight);
};

}  // namespace server
