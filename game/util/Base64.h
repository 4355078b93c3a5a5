#pragma once

#include <string>

namespace game::util {

// Base64 of a text for store receipts: one byte per character (its code's low byte), the
// standard alphabet, and a line feed after every 76 output characters.
class Base64 {
  public:
    static std::string Encode(const std::string& text);
};

}  // namespace game::util
