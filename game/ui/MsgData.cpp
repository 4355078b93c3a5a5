/*
 * Reads a value that may be a number, a text or a callback, giving a neutral result when the kind
 * does not fit.
 */
#include "game/ui/MsgData.h"

#include <charconv>

namespace game::ui {

int MsgData::asInt() const {
    if (auto* i = std::get_if<int>(&_v)) return *i;
    if (auto* s = std::get_if<std::string>(&_v)) {
        int out = 0;
        // Leading digits suffice: "12ab" gives 12, while "ab" or a number too large for int gives
        // 0.
        auto r = std::from_chars(s->data(), s->data() + s->size(), out);
        return r.ec == std::errc() ? out : 0;
    }
    return 0;
}

std::string MsgData::asText() const {
    if (auto* i = std::get_if<int>(&_v)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&_v)) return *s;
    return {};
}

bool MsgData::callable() const {
    return std::holds_alternative<std::function<void()>>(_v) ||
           std::holds_alternative<std::function<void(int)>>(_v);
}

void MsgData::call(int arg) const {
    if (auto* f = std::get_if<std::function<void()>>(&_v)) {
        // An empty function is skipped, since calling it would throw.
        if (*f) (*f)();
    } else if (auto* g = std::get_if<std::function<void(int)>>(&_v)) {
        if (*g) (*g)(arg);
    }
}

}  // namespace game::ui
