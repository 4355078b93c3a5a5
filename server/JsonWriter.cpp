#include "server/JsonWriter.h"

#include <charconv>

namespace server {

JsonWriter& JsonWriter::beginObject() {
    _out += '{';
    _first = true;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    _out += '}';
    _first = false;  // the object was a member's value, so its parent has a member now
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    if (!_first) _out += ',';
    _first = false;
    _out += '"';
    _out += name;
    _out += "\":";
    return *this;
}

JsonWriter& JsonWriter::value(int64_t number) {
    char digits[24];
    _out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    return *this;
}

// Printable ASCII without quote or backslash is written as it is; any other text goes through
// the serialiser, which escapes it and replaces invalid UTF-8 instead of throwing.
JsonWriter& JsonWriter::value(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return tree(nlohmann::json(text));
    _out += '"';
    _out += text;
    _out += '"';
    return *this;
}

JsonWriter& JsonWriter::tree(const nlohmann::json& value) {
    nlohmann::detail::serializer<nlohmann::json> writer(
        nlohmann::detail::output_adapter<char>(_out), ' ',
        nlohmann::json::error_handler_t::replace);
    writer.dump(value, false, false, 0);
    return *this;
}

JsonWriter& JsonWriter::null() {
    _out += "null";
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
    _out += json;
    return *this;
}

}  // namespace server
