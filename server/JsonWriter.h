#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace server {

// JSON text written straight into a string, byte for byte as nlohmann::json serialises the same
// values (no spaces, invalid UTF-8 replaced), for replies of a fixed shape that need no tree.
// Members come out in the order written: a tree writes its keys sorted, so give them sorted.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : _out(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    // A member's name: plain ASCII, written as it is.
    JsonWriter& key(std::string_view name);
    JsonWriter& value(int64_t number);
    JsonWriter& value(std::string_view text);
    JsonWriter& tree(const nlohmann::json& value);
    JsonWriter& null();
    // Text that is already JSON.
    JsonWriter& raw(std::string_view json);

  private:
    std::string& _out;
    bool _first = true;  // no member written yet in the innermost open object
};

}  // namespace server
