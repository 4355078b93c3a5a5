/*
 * Builds a minimal PCM WAV in one pass: a 44-byte header written field by field in little-endian
 * order, then the zeroed samples.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace sound_test {

// Writes a silent 16-bit mono WAV of `samples` samples at `rate`.
inline void writeWav(const std::filesystem::path& path, uint32_t samples, uint32_t rate = 22050) {
    std::ofstream o(path, std::ios::binary);
    auto le32 = [&](uint32_t v) {
        char c[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        o.write(c, 4);
    };
    auto le16 = [&](uint16_t v) {
        char c[2] = {char(v), char(v >> 8)};
        o.write(c, 2);
    };
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus two bytes a sample.
    le32(36 + samples * 2);
    o.write("WAVEfmt ", 8);
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    o.write("data", 4);
    le32(samples * 2);
    std::string zeros(samples * 2, '\0');
    o.write(zeros.data(), zeros.size());
}

}  // namespace sound_test
