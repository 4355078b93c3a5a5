#pragma once
#include <strings.h>

#include <forward_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// One request as the HTTP layer hands it to a handler: its head, its whole body (already within
// the body cap) and the address it came from. The header views point into the request's head,
// which outlives the handler's call; a connection reuses one of these for all its requests.
// One thread at a time uses it.
struct HttpRequest {
    std::string method;
    std::string path;   // the target before '?', still percent-encoded
    std::string query;  // after '?', without it
    std::vector<std::pair<std::string_view, std::string_view>> headers;  // as sent, in order
    std::string body;
    std::string peer;  // the client's address, without the port

    // The value of a header (repeated ones joined by ", "), names compared without case. The
    // fields are kept as sent; a repeated name is joined when first asked for, once, so a head
    // of many fields costs a look through them for each header asked for, not for each field.
    const std::string_view* header(std::string_view name) const {
        const std::pair<std::string_view, std::string_view>* first = nullptr;
        bool repeated = false;
        for (const auto& h : headers)
            if (sameName(h.first, name)) {
                if (first) {
                    repeated = true;
                    break;
                }
                first = &h;
            }
        if (!repeated) return first ? &first->second : nullptr;
        for (const Joined& j : _joined)
            if (sameName(j.name, name)) return &j.value;
        Joined& j = _joined.emplace_front();
        j.name = first->first;
        for (const auto& h : headers)
            if (sameName(h.first, name)) {
                if (!j.text.empty()) j.text += ", ";
                j.text.append(h.second);
            }
        j.value = j.text;
        return &j.value;
    }
    // Adds a field of the head, as it was sent.
    void addHeader(std::string_view name, std::string_view value) {
        headers.emplace_back(name, value);
    }
    // Bytes of the joined values held, for tests.
    size_t joinedBytes() const {
        size_t n = 0;
        for (const Joined& j : _joined) n += j.text.size();
        return n;
    }
    // Empties it for the next request, keeping the room its texts took.
    void clear() {
        method.clear();
        path.clear();
        query.clear();
        headers.clear();
        body.clear();
        _joined.clear();
    }

  private:
    static bool sameName(std::string_view a, std::string_view b) {
        return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
    }
    // A repeated header's joined value, made when it is first asked for.
    struct Joined {
        std::string_view name;
        std::string text;
        std::string_view value;  // of text
    };
    mutable std::forward_list<Joined> _joined;
};

}  // namespace server
