/*
 * Splits form bodies by scanning them in place with string views, copying only where text has to
 * be decoded. For URL-encoded bodies one raw walk over the pairs serves both the visit of every
 * pair and the lookup of a single value. For multipart bodies the caller first takes the boundary
 * from the content type, then passes it with the body to the part walk. Part views point into the
 * body, so they are good only while the body is unchanged.
 */
#include "server/FormData.h"

#include <strings.h>

namespace server {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool startsNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && strncasecmp(s.data(), prefix.data(), prefix.size()) == 0;
}

// The value of a parameter (name="value" or name=value) in a header value's ';' list.
bool param(std::string_view header, std::string_view name, std::string_view* out) {
    size_t pos = 0;
    while (pos < header.size()) {
        size_t semi = header.find(';', pos);
        std::string_view item = trim(header.substr(
            pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos));
        size_t eq = item.find('=');
        // Equal length plus a matching prefix makes this a whole-name comparison without case, so
        // "filename" is not taken for "name".
        if (eq != std::string_view::npos && trim(item.substr(0, eq)).size() == name.size() &&
            startsNoCase(trim(item.substr(0, eq)), name)) {
            std::string_view v = trim(item.substr(eq + 1));
            if (!v.empty() && v.front() == '"') {
                // A quoted value may hold ';': take it up to its closing quote.
                size_t valueStart = header.find('"', pos) + 1;
                // Searched in the header, not in the item, which was cut at the first ';'. For
                // filename="a;b.png" the item ends after a, while this finds the whole a;b.png.
                size_t close = header.find('"', valueStart);
                if (close == std::string_view::npos) return false;
                *out = header.substr(valueStart, close - valueStart);
                return true;
            }
            *out = v;
            return true;
        }
        if (semi == std::string_view::npos) break;
        pos = semi + 1;
    }
    return false;
}

}  // namespace

std::string FormData::urlDecode(std::string_view text) {
    std::string out;
    urlDecode(text, out);
    return out;
}

// Appends, so callers wanting only this text clear out first. "a%20b+c" gives "a b c", and "100%"
// stays as it is because no two hex digits follow the '%'.
void FormData::urlDecode(std::string_view text, std::string& out) {
    out.reserve(out.size() + text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // For %2F this is 2 * 16 + 15 = 47, a '/'.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
}

namespace {

// Each pair's name and value, undecoded, until visit returns false.
template <class Visit>
void rawPairs(std::string_view body, const Visit& visit) {
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        size_t eq = pair.find('=');
        // A piece without '=' is skipped, and only the first '=' splits: "a=1&b&c=2=3" visits a
        // with "1" and c with "2=3".
        if (eq != std::string_view::npos && !visit(pair.substr(0, eq), pair.substr(eq + 1))) return;
        start = end + 1;
    }
}

}  // namespace

void FormData::pairs(std::string_view body, const PairVisit& visit) {
    rawPairs(body, [&](std::string_view name, std::string_view value) {
        return visit(urlDecode(name), urlDecode(value));
    });
}

// Only the value asked for is decoded, straight into the text answered.
std::optional<std::string> FormData::value(std::string_view body, std::string_view name) {
    std::string found;
    if (!valueInto(body, name, found)) return std::nullopt;
    return found;
}

bool FormData::valueInto(std::string_view body, std::string_view name, std::string& out) {
    bool found = false;
    rawPairs(body, [&](std::string_view n, std::string_view v) {
        // The name is decoded before comparing, so "%6Eick=x" is found as "nick". Returning true
        // goes on to the next pair.
        if (urlDecode(n) != name) return true;
        out.clear();
        urlDecode(v, out);
        found = true;
        return false;
    });
    return found;
}

std::string FormData::boundary(std::string_view contentType) {
    if (!startsNoCase(trim(contentType), "multipart/form-data")) return {};
    std::string_view b;
    // param can succeed with an empty value, which is turned down here because parts needs a real
    // delimiter to search for.
    if (!param(contentType, "boundary", &b) || b.empty() || b.size() > 200) return {};
    return std::string(b);
}

bool FormData::parts(std::string_view body, std::string_view boundary,
                     const std::function<void(const Part&)>& visit) {
    if (boundary.empty()) return false;
    const std::string delimiter = "--" + std::string(boundary);
    // The line break before a delimiter belongs to the delimiter, so it is left out of the part's
    // data.
    const std::string next = "\r\n" + delimiter;
    // Text before the first delimiter is skipped.
    size_t pos = body.find(delimiter);
    if (pos == std::string_view::npos) return false;
    pos += delimiter.size();
    for (;;) {
        if (body.substr(pos, 2) == "--") return true;  // the closing delimiter
        if (body.substr(pos, 2) != "\r\n") return false;
        pos += 2;
        size_t headEnd = body.find("\r\n\r\n", pos);
        if (headEnd == std::string_view::npos) return false;
        Part part;
        bool formData = false;
        std::string_view head = body.substr(pos, headEnd - pos);
        size_t line = 0;
        // After the last line, line becomes head.size() + 2, which ends the loop.
        while (line <= head.size()) {
            size_t eol = head.find("\r\n", line);
            if (eol == std::string_view::npos) eol = head.size();
            std::string_view h = head.substr(line, eol - line);
            if (startsNoCase(h, "content-disposition:")) {
                // 20 is the length of "content-disposition:".
                std::string_view v = trim(h.substr(20));
                formData = startsNoCase(v, "form-data");
                param(v, "name", &part.name);
                part.hasFilename = param(v, "filename", &part.filename);
            }
            line = eol + 2;
        }
        size_t dataStart = headEnd + 4;
        size_t dataEnd = body.find(next, dataStart);
        // Parts before a broken one have been visited by now, so a caller must be ready to discard
        // what it gathered when this answers false.
        if (dataEnd == std::string_view::npos || !formData) return false;
        part.data = body.substr(dataStart, dataEnd - dataStart);
        visit(part);
        pos = dataEnd + next.size();
    }
}

}  // namespace server
