#include "server/Reply.h"

namespace server {

namespace {

// Replace invalid UTF-8 instead of throwing: replies never fail to serialise.
void append(std::string& out, const nlohmann::json& value) {
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Written as nlohmann::json would write the whole envelope (keys in order, no spaces),
// without copying the result into it first.
std::string Reply::dump() const {
    std::string out = R"({"info":{"errcode":)";
    append(out, errcode);
    out += R"(,"flag":)";
    append(out, flag);
    out += R"(,"type":)";
    append(out, type);
    out += R"(},"result":)";
    if (result.is_object())
        append(out, result);
    else
        out += "{}";
    out += '}';
    return out;
}

}  // namespace server
