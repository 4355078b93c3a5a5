/*
 * Reads, edits and compares the variant behind a save value, treating a whole number alike whether
 * it is stored as integer or double. asInt32 and asIntList both build on asInt64, so what counts
 * as whole is decided there. Object members are found by a linear search.
 */
#include "engine/storage/Value.h"

#include <cmath>
#include <limits>

namespace engine::storage {

double Value::asDouble() const {
    if (type() == Type::INT) return static_cast<double>(std::get<int64_t>(_v));
    if (type() == Type::DOUBLE) return std::get<double>(_v);
    // Anything but a number reads as 0 here, whereas asBool or asString throw on a wrong type.
    return 0.0;
}

std::optional<int64_t> Value::asInt64() const {
    if (type() == Type::INT) return std::get<int64_t>(_v);
    if (type() == Type::DOUBLE) {
        const double d = std::get<double>(_v);
        // 2^53 bounds the exactly representable whole numbers.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9007199254740992.0) {
            return std::nullopt;
        }
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

std::optional<int32_t> Value::asInt32() const {
    auto v = asInt64();
    if (!v || *v < std::numeric_limits<int32_t>::min() ||
        *v > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*v);
}

const Value* Value::get(std::string_view name) const {
    if (!isObject()) return nullptr;
    for (const auto& [k, v] : asObject()) {
        if (k == name) return &v;
    }
    return nullptr;
}

Value& Value::set(std::string name, Value v) {
    // Only null turns into an object; for any other type asObject() below throws.
    if (isNull()) _v = Object{};
    auto& obj = asObject();
    for (auto& [k, old] : obj) {
        if (k == name) {
            old = std::move(v);
            return old;
        }
    }
    obj.emplace_back(std::move(name), std::move(v));
    // This reference lasts until the object next grows, since growth may move the members.
    return obj.back().second;
}

std::optional<IntVector> Value::asIntList() const {
    if (isIntVector()) return asIntVector();
    if (!isArray()) return std::nullopt;
    IntVector out;
    out.reserve(asArray().size());
    for (const auto& e : asArray()) {
        auto i = e.asInt32();
        // One unfit element rejects the whole list: [1, 2.0] gives {1, 2}, but [1, 2.5] gives
        // nullopt.
        if (!i) return std::nullopt;
        out.push_back(*i);
    }
    return out;
}

bool Value::operator==(const Value& other) const {
    // Must precede the type check, or integer 3 and double 3.0 would differ.
    if (isNumber() && other.isNumber()) return asDouble() == other.asDouble();
    if (type() != other.type()) return false;
    if (isObject()) {
        // Member order carries no meaning.
        const auto& a = asObject();
        const auto& b = other.asObject();
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a) {
            const Value* w = other.get(k);
            if (!w || !(v == *w)) return false;
        }
        return true;
    }
    return _v == other._v;
}

}  // namespace engine::storage
