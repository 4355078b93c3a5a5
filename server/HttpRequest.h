#pragma once
#include <strings.h>

#include <map>
#include <string>

namespace server {

// One request as the HTTP layer hands it to a handler: its head, its whole body (already within
// the body cap) and the address it came from.
struct HttpRequest {
    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const {
            return strcasecmp(a.c_str(), b.c_str()) < 0;
        }
    };
    std::string method;
    std::string path;   // the target before '?', still percent-encoded
    std::string query;  // after '?', without it
    std::map<std::string, std::string, NoCase> headers;
    std::string body;
    std::string peer;  // the client's address, without the port

    const std::string* header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? nullptr : &it->second;
    }
};

}  // namespace server
