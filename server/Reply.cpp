#include "server/Reply.h"

#include <algorithm>

#include "server/JsonWriter.h"

namespace server {

namespace {

constexpr size_t RESERVE = 512;

// The envelope up to its result's value.
void writeHead(const Reply& r, std::string& out) {
    JsonWriter w(out);
    w.beginObject().key("info").beginObject();
    w.key("errcode").value(r.errcode).key("flag").value(r.flag).key("type").value(r.type);
    w.endObject().key("result");
}

}  // namespace

// Written as nlohmann::json would write the whole envelope (keys in order, no spaces),
// without copying the result into it first.
std::string Reply::dump() const {
    std::string out;
    out.reserve(std::max(RESERVE, resultText.size() + 128));  // most replies: one allocation
    writeHead(*this, out);
    JsonWriter w(out);
    if (!resultText.empty())
        w.raw(resultText);
    else if (result.is_object())
        w.tree(result);
    else
        w.raw("{}");
    out += '}';
    return out;
}

std::string Reply::take() && {
    if (resultText.empty()) return dump();
    // The head is written after the result, then turned to the front.
    const auto resultEnd = static_cast<std::string::difference_type>(resultText.size());
    writeHead(*this, resultText);
    std::rotate(resultText.begin(), resultText.begin() + resultEnd, resultText.end());
    resultText += '}';
    return std::move(resultText);
}

}  // namespace server
