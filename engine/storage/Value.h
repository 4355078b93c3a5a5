#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::storage {

class Value;
using Array = std::vector<Value>;
// Members keep their insertion order so that writes are reproducible; lookups are by name.
using Object = std::vector<std::pair<std::string, Value>>;
using IntVector = std::vector<int32_t>;

// A save-file value: the subset of the AMF3 data model the game stores (and JSON maps onto).
class Value {
  public:
    enum class Type { NUL, BOOL, INT, DOUBLE, STRING, ARRAY, OBJECT, INT_VECTOR };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : _v(b) {}
    Value(int i) : _v(static_cast<int64_t>(i)) {}
    Value(int64_t i) : _v(i) {}
    Value(double d) : _v(d) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(Array a) : _v(std::move(a)) {}
    Value(Object o) : _v(std::move(o)) {}
    Value(IntVector v) : _v(std::move(v)) {}

    Type type() const { return static_cast<Type>(_v.index()); }
    bool isNull() const { return type() == Type::NUL; }
    bool isBool() const { return type() == Type::BOOL; }
    bool isNumber() const { return type() == Type::INT || type() == Type::DOUBLE; }
    bool isString() const { return type() == Type::STRING; }
    bool isArray() const { return type() == Type::ARRAY; }
    bool isObject() const { return type() == Type::OBJECT; }
    bool isIntVector() const { return type() == Type::INT_VECTOR; }

    bool asBool() const { return std::get<bool>(_v); }
    double asDouble() const;  // any number
    double asNumber() const { return asDouble(); }
    // A whole number within 32-bit range, whether stored as integer or double.
    std::optional<int32_t> asInt32() const;
    std::optional<int64_t> asInt64() const;
    const std::string& asString() const { return std::get<std::string>(_v); }
    const Array& asArray() const { return std::get<Array>(_v); }
    Array& asArray() { return std::get<Array>(_v); }
    const Object& asObject() const { return std::get<Object>(_v); }
    Object& asObject() { return std::get<Object>(_v); }
    const IntVector& asIntVector() const { return std::get<IntVector>(_v); }

    // Object member lookup; nullptr when this is not an object or the member is missing.
    const Value* get(std::string_view name) const;
    // Sets (or replaces) an object member; turns a null value into an empty object first.
    Value& set(std::string name, Value v);

    // Integer list from either a vector of int or an array of whole numbers; nullopt otherwise.
    std::optional<IntVector> asIntList() const;

    bool operator==(const Value& other) const;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object, IntVector> _v;
};

}  // namespace engine::storage
