#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::device {

// Standard Base64 on one line; decoding skips white space and refuses anything else that is
// not of the alphabet.
class Base64 {
  public:
    static std::string encode(std::string_view bytes);
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace engine::device
