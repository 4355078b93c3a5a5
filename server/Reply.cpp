#include "server/Reply.h"

namespace server {

namespace {

constexpr size_t RESERVE = 512;

// Replace invalid UTF-8 instead of throwing: replies never fail to serialise. Written straight
// into the reply's text, without a text of its own first.
void append(std::string& out, const nlohmann::json& value) {
    nlohmann::detail::serializer<nlohmann::json> writer(
        nlohmann::detail::output_adapter<char>(out), ' ', nlohmann::json::error_handler_t::replace);
    writer.dump(value, false, false, 0);
}

// A text of printable ASCII without quote or backslash is written as it is; any other goes
// through the serialiser, which escapes it.
void appendText(std::string& out, const std::string& text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return append(out, text);
    out += '"';
    out += text;
    out += '"';
}

}  // namespace

// Written as nlohmann::json would write the whole envelope (keys in order, no spaces),
// without copying the result into it first.
std::string Reply::dump() const {
    std::string out;
    out.reserve(RESERVE);  // most replies fit: one allocation
    out += R"({"info":{"errcode":)";
    appendText(out, errcode);
    out += R"(,"flag":)";
    appendText(out, flag);
    out += R"(,"type":)";
    appendText(out, type);
    out += R"(},"result":)";
    if (result.is_object())
        append(out, result);
    else
        out += "{}";
    out += '}';
    return out;
}

}  // namespace server
