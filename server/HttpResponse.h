#pragma once
#include <string>
#include <utility>
#include <vector>

namespace server {

// What a handler answers; the HTTP layer adds the length and the connection headers.
struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool close = false;  // end the connection after this reply
};

}  // namespace server
