/*
 * Keeps one 32-digit hex secret on disk. obtain first asks load, which accepts only a file that
 * passes valid; failing that, make draws 16 bytes from OpenSSL and obtain writes them out before
 * answering. Any failed step answers nullopt.
 */
#include "game/net/DeviceSecret.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/storage/Storage.h"

namespace game::net {

namespace {

std::optional<std::string> make() {
    std::array<unsigned char, DeviceSecret::LENGTH / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string s;
    s.reserve(DeviceSecret::LENGTH);
    for (unsigned char b : bytes) {
        // High half first: byte 0x3f becomes "3f", so 16 bytes give exactly the digits valid
        // accepts.
        s.push_back(DIGITS[b >> 4]);
        s.push_back(DIGITS[b & 15]);
    }
    return s;
}

}  // namespace

bool DeviceSecret::valid(std::string_view text) {
    if (text.size() != LENGTH) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<std::string> DeviceSecret::load(const engine::storage::Storage& storage) {
    auto bytes = storage.readFile(FILE_NAME, LENGTH + 1);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Nothing is trimmed or lowered: a trailing newline or one upper-case digit makes the whole
    // file count as damaged.
    if (!valid(text)) return std::nullopt;
    return text;
}

std::optional<std::string> DeviceSecret::obtain(engine::storage::Storage& storage) {
    if (auto kept = load(storage)) return kept;
    // A damaged file is replaced like a missing one.
    auto made = make();
    if (!made) return std::nullopt;
    const std::vector<uint8_t> bytes(made->begin(), made->end());
    if (!storage.writeFile(FILE_NAME, bytes)) return std::nullopt;
    return made;
}

}  // namespace game::net
