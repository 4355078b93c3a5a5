/*
 * Converts stored values to JSON text and back by walking the tree recursively, with nlohmann's
 * json as the step between. Outgoing trees are written as they are, while incoming text must pass
 * a size and a depth check before the parser sees it. The trip does not keep each type: a vector
 * of int comes back as an array.
 */
#include "game/manager/SaveJson.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace game::manager {

using engine::storage::Array;
using engine::storage::Object;
using engine::storage::Value;
using nlohmann::json;

namespace {

json toJson(const Value& v) {
    switch (v.type()) {
        case Value::Type::NUL:
            return nullptr;
        case Value::Type::BOOL:
            return v.asBool();
        case Value::Type::INT:
            return *v.asInt64();
        case Value::Type::DOUBLE: {
            // A double that asInt64 can express goes out as an integer, so 3.0 is written as 3 and
            // not as 3.0.
            if (auto i = v.asInt64()) return *i;
            return v.asDouble();
        }
        case Value::Type::STRING:
            return v.asString();
        case Value::Type::ARRAY: {
            json a = json::array();
            for (const auto& e : v.asArray()) a.push_back(toJson(e));
            return a;
        }
        case Value::Type::OBJECT: {
            json o = json::object();
            for (const auto& [k, e] : v.asObject()) o[k] = toJson(e);
            return o;
        }
        case Value::Type::INT_VECTOR: {
            json a = json::array();
            for (int32_t x : v.asIntVector()) a.push_back(x);
            return a;
        }
    }
    return nullptr;
}

Value fromJson(const json& j) {
    switch (j.type()) {
        case json::value_t::boolean:
            return Value(j.get<bool>());
        case json::value_t::number_integer:
            return Value(j.get<int64_t>());
        // The parser gives non-negative integers this type, so a plain 5 arrives here and not in
        // the case above. Above the int64 maximum the number becomes a double and may lose its
        // last digits.
        case json::value_t::number_unsigned: {
            const uint64_t u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                return Value(static_cast<int64_t>(u));
            }
            return Value(static_cast<double>(u));
        }
        case json::value_t::number_float:
            return Value(j.get<double>());
        case json::value_t::string:
            return Value(j.get<std::string>());
        case json::value_t::array: {
            Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(fromJson(e));
            return Value(std::move(a));
        }
        case json::value_t::object: {
            Value o{Object{}};
            for (auto it = j.begin(); it != j.end(); ++it) o.set(it.key(), fromJson(it.value()));
            return o;
        }
        default:
            return Value();
    }
}

// Bracket depth outside strings, checked before parsing so deep input never recurses.
bool depthWithin(const std::string& text, int limit) {
    // With a limit of 32 the 33rd bracket open at once is refused. Brackets that do not match are
    // left for the parser to reject.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and brackets
                // after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::string SaveJson::stringify(const Value& v) {
    return toJson(v).dump();
}

std::optional<Value> SaveJson::parse(const std::string& text) {
    if (text.size() > MAX_TEXT || !depthWithin(text, MAX_DEPTH)) return std::nullopt;
    // The last argument turns exceptions off: text that is not JSON gives a discarded value,
    // tested on the next line.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return fromJson(j);
}

}  // namespace game::manager
