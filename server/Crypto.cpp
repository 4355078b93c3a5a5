/*
 * Wraps OpenSSL's random source, SHA-256 and Base64 encoder, and decodes Base64 by hand so that
 * malformed text can be refused. Tokens, codes and random numbers are all drawn through
 * randomBytes, so a failing random source surfaces as an exception and never as weak output. The
 * functions share no state except the digest algorithm, fetched once per process, and one digest
 * context per thread.
 */
#include "server/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace server {

std::vector<unsigned char> Crypto::randomBytes(size_t n) {
    std::vector<unsigned char> out(n);
    if (n && RAND_bytes(out.data(), static_cast<int>(n)) != 1)
        throw std::runtime_error("random source failed");
    return out;
}

uint64_t Crypto::randomBelow(uint64_t n) {
    uint64_t v = 0;
    // Eight bytes are shifted in, first byte highest, to fill all 64 bits before the remainder is
    // taken.
    for (unsigned char b : randomBytes(8)) v = (v << 8) | b;
    return v % n;  // the bias is below 2^-40 for any table we hold
}

std::string Crypto::hex(const std::vector<unsigned char>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}

std::string Crypto::newToken() {
    return hex(randomBytes(16));
}

std::string Crypto::randomCode(std::string_view alphabet, size_t length) {
    // With 32 characters, each one is hit by exactly 8 of the 256 byte values; with 10, the first
    // six would come up more often. The empty test must come first, since a remainder by zero is
    // undefined.
    if (alphabet.empty() || 256 % alphabet.size() != 0)
        throw std::logic_error("alphabet size must divide 256");
    std::vector<unsigned char> r = randomBytes(length);
    std::string s;
    for (unsigned char b : r) s.push_back(alphabet[b % alphabet.size()]);
    return s;
}

Crypto::Sha256 Crypto::sha256(std::string_view data) {
    // Fetched once: an implicit fetch on every call looks the algorithm up under a lock.
    static EVP_MD* const SHA256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    // A context kept per thread: a fresh one for every digest costs an allocation more.
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(
        EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Sha256 out{};
    unsigned int len = 0;
    // Initialising resets the thread's context, so nothing of an earlier digest, finished or
    // failed, leaks into this one.
    if (!SHA256 || !ctx || EVP_DigestInit_ex2(ctx.get(), SHA256, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1 || len != out.size())
        throw std::runtime_error("digest failed");
    return out;
}

std::optional<std::vector<unsigned char>> Crypto::base64Decode(std::string_view text) {
    auto val = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    size_t pad = 0;
    for (char c : text) {
        if (c == '\n' || c == '\r') continue;
        if (c == '=') {
            ++pad;
            continue;
        }
        if (pad) return std::nullopt;  // data after padding
        int v = val(c);
        if (v < 0) return std::nullopt;
        // Bits gather at the low end and a byte leaves as soon as 8 are there. For "TQ==", T is 19
        // and Q is 16: acc is 1232 with 12 bits, 1232 >> 4 gives byte 77, and 4 bits stay over.
        // Older bits run off the top of acc unharmed, as they were already written out.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((acc >> bits) & 0xFF));
        }
    }
    // Whole input leaves 0, 2 or 4 spare bits. Six mean that the last group holds a single
    // character, which cannot make a byte.
    if (pad > 2 || bits >= 6) return std::nullopt;
    return out;
}

std::string Crypto::base64Encode(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return {};
    // EVP_EncodeBlock writes a NUL after the text, hence the extra byte, which the resize cuts off
    // again. Four input bytes need 4 * 2 + 1 = 9 here and leave 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace server
