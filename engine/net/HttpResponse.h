#pragma once

#include <string>

namespace engine::net {

struct HttpResponse {
    std::string url;
    int status = 0;
    std::string contentType;
    std::string body;  // bytes
};

// Input/output error: no connection, a timeout, an unreadable local file, or an HTTP
// status of 400 and above.
struct HttpError {
    std::string url;
    std::string message;
    int status = 0;  // HTTP status when the server answered with an error, else 0
    bool timeout = false;
};

}  // namespace engine::net
