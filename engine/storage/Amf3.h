#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/Value.h"

// AMF3 encoding of save values: writes null, booleans, integers, doubles, strings, dense
// arrays, anonymous dynamic objects and vectors of int; reads the same plus string, object and
// traits references and sealed members. Every length, count and index is checked against the
// bytes left, nesting is limited and the total decoded size is capped, so hostile input yields an
// error, never a crash or a runaway allocation.
namespace engine::storage::amf3 {

inline constexpr int32_t INT_MIN_29 = -(1 << 28);
inline constexpr int32_t INT_MAX_29 = (1 << 28) - 1;

struct Limits {
    size_t maxInput = 8u << 20;  // bytes of one encoded value
    int maxDepth = 64;           // nested arrays and objects
    size_t maxCost = 16u << 20;  // approximate bytes of the decoded tree, references included
};

// Appends the encoding of v to out. Fails (out unchanged) only for a string, array or vector too
// long for AMF3's 28-bit lengths.
bool encode(const Value& v, std::vector<uint8_t>& out);
std::vector<uint8_t> encode(const Value& v);  // asserts nothing; empty on failure

// Decodes one value starting at pos, which advances past it on success. Each call starts with
// empty reference tables, as every value of a save file does.
std::optional<Value> decode(std::span<const uint8_t> data, size_t& pos,
                            std::string* error = nullptr, const Limits& limits = {});

// Decodes a buffer that holds exactly one value (trailing bytes are an error).
std::optional<Value> decodeAll(std::span<const uint8_t> data, std::string* error = nullptr,
                               const Limits& limits = {});

}  // namespace engine::storage::amf3
