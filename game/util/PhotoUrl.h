#pragma once

#include <string>

namespace game::util {

// Addresses of other players' pictures in the server's image folder. What the server lists
// is outside input: an address is made only from a plain relative path, and a heroine
// thumbnail only from a shop id 0..11 and an account number of digits. Anything else gives
// the empty text, which loads nothing and leaves the empty frame.
class PhotoUrl {
  public:
    static std::string contest(const std::string& filename);
    static std::string thumb(int shopId, const std::string& custno);
    // Segments of letters, digits, '_', '-' and '.', none empty or all dots, no scheme.
    static bool plainPath(const std::string& path);
};

}  // namespace game::util
