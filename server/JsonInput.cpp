/*
 * Reads request JSON in two ways. flat() walks the text once with FlatReader and keeps views into
 * it, giving up on anything beyond one object of simple members; parse() builds an nlohmann tree
 * after checking size and nesting. Fields are then fetched by getInt() and getText() from a tree,
 * or by Flat::text(), and both text getters share acceptableText() so that they apply the same
 * limits. These readers report failure as nullopt, without telling a missing field from a bad one.
 */
#include "server/JsonInput.h"

#include <charconv>
#include <cmath>

#include "engine/net/Json.h"

namespace server {

int JsonInput::depth(std::string_view text, int limit) {
    return engine::net::Json::depth(text, limit);
}

std::optional<nlohmann::json> JsonInput::parse(std::string_view text, size_t maxBytes) {
    if (text.size() > maxBytes) return std::nullopt;
    // The depth is measured before the tree is built, so deeply nested text is refused without the
    // parser having to work through it. The false passed to parse() below turns syntax errors into
    // a discarded value instead of an exception.
    if (depth(text, MAX_DEPTH) > MAX_DEPTH) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::optional<int64_t> JsonInput::getInt(const nlohmann::json& obj, const char* key, int64_t lo,
                                         int64_t hi) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    int64_t v = 0;
    if (it->is_number_integer()) {
        if (it->is_number_unsigned()) {
            uint64_t u = it->get<uint64_t>();
            // Unsigned values reach past int64: 9223372036854775808 would turn negative in the
            // cast and might then pass the range check.
            if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
            v = static_cast<int64_t>(u);
        } else {
            v = it->get<int64_t>();
        }
    } else if (it->is_number_float()) {
        double d = it->get<double>();
        // Only whole values within 9.0e15 pass, which lies below 2^53, so a double holds each of
        // them exactly and the cast cannot overflow: 3.0 gives 3, 3.5 is refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < -9.0e15 || d > 9.0e15)
            return std::nullopt;
        v = static_cast<int64_t>(d);
    } else if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        // Decimal digits with an optional minus; a value past int64 is out of range.
        size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
        // A lone minus has a size equal to digits and is refused here. Twenty characters are
        // enough for a minus and the 19 digits of the smallest int64; from_chars reports overflow
        // for what is still too large.
        if (s.size() == digits || s.size() > 20 ||
            s.find_first_not_of("0123456789", digits) != std::string::npos)
            return std::nullopt;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

bool JsonInput::validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + n is the last continuation byte, so it must lie inside the text: a three-byte
        // character at i = 5 needs a size of at least 8.
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past the Unicode range. C3 A9 gives (3 <<
        // 6) | 0x29 = 0xE9 and passes; C0 80 gives 0, which one byte could hold, and fails.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

size_t JsonInput::codePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool JsonInput::hasControl(std::string_view s) {
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

namespace {

bool acceptableText(std::string_view s, size_t maxBytes) {
    return s.size() <= maxBytes && JsonInput::validUtf8(s) && !JsonInput::hasControl(s);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the flat shape from a position in a text, never past its end.
class FlatReader {
  public:
    explicit FlatReader(std::string_view text) : _text(text) {}

    void skipSpace() {
        while (_at < _text.size() && isSpace(_text[_at])) ++_at;
    }
    bool take(char c) {
        skipSpace();
        if (_at >= _text.size() || _text[_at] != c) return false;
        ++_at;
        return true;
    }
    bool atEnd() {
        skipSpace();
        return _at == _text.size();
    }
    // A text of printable ASCII without escapes; its content without the quotes.
    bool plainText(std::string_view* out) {
        if (!take('"')) return false;
        size_t start = _at;
        for (; _at < _text.size(); ++_at) {
            char c = _text[_at];
            if (c == '"') {
                *out = _text.substr(start, _at - start);
                ++_at;
                return true;
            }
            // Whether char is signed or not, bytes from 0x80 up fail: as negative numbers below
            // 0x20, or by the second test.
            if (c < 0x20 || c > 0x7E || c == '\\') return false;
        }
        return false;
    }
    // 0, or up to 18 digits without a leading zero, with an optional minus: what a tree
    // writes back the same (-0 would come back as 0).
    bool wholeNumber(std::string_view* out) {
        skipSpace();
        size_t start = _at;
        if (_at < _text.size() && _text[_at] == '-') ++_at;
        size_t digits = _at;
        while (_at < _text.size() && isDigit(_text[_at])) ++_at;
        size_t n = _at - digits;
        // Eighteen digits always fit an int64. "0" passes, "007" and "-0" do not; for "1.5" only
        // the 1 is taken here and flat() then fails at the dot.
        if (n == 0 || n > 18 || (_text[digits] == '0' && (n > 1 || digits > start))) return false;
        *out = _text.substr(start, _at - start);
        return true;
    }
    bool startsText() {
        skipSpace();
        return _at < _text.size() && _text[_at] == '"';
    }

  private:
    std::string_view _text;
    size_t _at = 0;
};

}  // namespace

std::optional<JsonInput::Flat> JsonInput::flat(std::string_view text) {
    FlatReader in(text);
    Flat flat;
    if (!in.take('{')) return std::nullopt;
    if (!in.take('}')) {
        do {
            if (flat._count == Flat::MAX_MEMBERS) return std::nullopt;
            Flat::Member& m = flat._members[flat._count++];
            if (!in.plainText(&m.name) || !in.take(':')) return std::nullopt;
            if (!(in.startsText() ? in.plainText(&m.value) : in.wholeNumber(&m.value)))
                return std::nullopt;
        } while (in.take(','));
        if (!in.take('}')) return std::nullopt;
    }
    if (!in.atEnd()) return std::nullopt;
    // The members are views, so the text given to flat() must outlive the result.
    return flat;
}

std::optional<std::string_view> JsonInput::Flat::text(std::string_view key, size_t maxBytes) const {
    // Searching from the back finds the last of a repeated name, and an unacceptable last value is
    // not replaced by an earlier one.
    for (size_t i = _count; i-- > 0;)
        if (_members[i].name == key)
            return acceptableText(_members[i].value, maxBytes)
                       ? std::optional<std::string_view>(_members[i].value)
                       : std::nullopt;
    return std::nullopt;
}

std::optional<std::string> JsonInput::getText(const nlohmann::json& obj, const char* key,
                                              size_t maxBytes) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    std::string s;
    if (it->is_string())
        s = it->get<std::string>();
    else if (it->is_number_integer())
        s = it->dump();
    else
        return std::nullopt;
    if (!acceptableText(s, maxBytes)) return std::nullopt;
    return s;
}

}  // namespace server
