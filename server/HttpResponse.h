#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// What a handler answers; the HTTP layer adds the length and the connection headers.
struct HttpResponse {
    int status = 200;
    std::string_view contentType;  // a text that lives as long as the program
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool close = false;  // end the connection after this reply
};

}  // namespace server
