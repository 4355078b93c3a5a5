#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Random secrets, hashing and the encodings the protocol uses (OpenSSL underneath).
class Crypto {
  public:
    // Bytes from the cryptographic random source; throws when it fails.
    static std::vector<unsigned char> randomBytes(size_t n);
    // A number in [0, n) from the random source; n must be positive.
    static uint64_t randomBelow(uint64_t n);
    static std::string hex(const std::vector<unsigned char>& bytes);
    // 128 random bits as 32 lower-case hex digits.
    static std::string newToken();
    // length characters drawn uniformly from alphabet (its size must divide 256).
    static std::string randomCode(std::string_view alphabet, size_t length);
    using Sha256 = std::array<unsigned char, 32>;
    static Sha256 sha256(std::string_view data);
    // Strict standard Base64 (padding optional, no whitespace except line breaks).
    static std::optional<std::vector<unsigned char>> base64Decode(std::string_view text);
    static std::string base64Encode(const std::vector<unsigned char>& bytes);
};

}  // namespace server
