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
struct HttpRequest {
    std::string method;
    std::string path;   // the target before '?', still percent-encoded
    std::string query;  // after '?', without it
    std::vector<std::pair<std::string_view, std::string_view>> headers;  // names as sent
    std::string body;
    std::string peer;  // the client's address, without the port

    // The value of a header (repeated ones joined by ", "), names compared without case.
    const std::string_view* header(std::string_view name) const {
        for (const auto& h : headers)
            if (h.first.size() == name.size() &&
                strncasecmp(h.first.data(), name.data(), name.size()) == 0)
                return &h.second;
        return nullptr;
    }
    // Adds a header of the head; a repeated one is joined to the first. Each name's joined
    // value is one text that grows: a head of one name repeated holds about its own size.
    void addHeader(std::string_view name, std::string_view value) {
        for (auto& h : headers)
            if (h.first.size() == name.size() &&
                strncasecmp(h.first.data(), name.data(), name.size()) == 0) {
                std::string* joined = nullptr;
                for (std::string& j : _joined)
                    if (j.data() == h.second.data()) joined = &j;
                if (!joined) joined = &_joined.emplace_front(h.second);
                joined->append(", ").append(value);
                h.second = *joined;
                return;
            }
        headers.emplace_back(name, value);
    }
    // Bytes of the joined values held, for tests.
    size_t joinedBytes() const {
        size_t n = 0;
        for (const std::string& j : _joined) n += j.size();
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
    std::forward_list<std::string> _joined;  // repeated headers' joined values
};

}  // namespace server
