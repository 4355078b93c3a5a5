#include "server/Reply.h"

#include <algorithm>

#include "server/JsonWriter.h"

namespace server {

namespace {

constexpr size_t RESERVE = 512;

}  // namespace

// Written as nlohmann::json would write the whole envelope (keys in order, no spaces),
// without copying the result into it first.
std::string Reply::dump() const {
    std::string out;
    out.reserve(std::max(RESERVE, resultText.size() + 128));  // most replies: one allocation
    JsonWriter w(out);
    w.beginObject().key("info").beginObject();
    w.key("errcode").value(errcode).key("flag").value(flag).key("type").value(type);
    w.endObject().key("result");
    if (!resultText.empty())
        w.raw(resultText);
    else if (result.is_object())
        w.tree(result);
    else
        w.raw("{}");
    w.endObject();
    return out;
}

}  // namespace server
