#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/HttpRequest.h"
#include "server/HttpResponse.h"

namespace server {

// The server's HTTP/1.1 layer: asynchronous connections on a few threads, so idle and slow
// clients hold no thread; a handler runs on one of them once its request is complete. Every
// connection is capped (per client address, an IPv6 client per /64, and in total), every
// request head and body is capped, and a request whose head and body have not arrived within
// the deadline is dropped.
class HttpServer {
  public:
    struct Limits {
        int threads = 8;
        size_t maxHeaderBytes = 16 * 1024;  // request line and headers together
        size_t maxBodyBytes = 4 * 1024 * 1024;
        std::chrono::milliseconds requestDeadline{10000};  // idle wait, head and body
        std::chrono::milliseconds writeDeadline{10000};
        int maxConnections = 1000;
        int maxConnectionsPerAddress = 100;
        // Request bodies held at once, over every connection, a quarter of it per client
        // address: a body holds what has arrived of it; one whose stated length would not fit
        // beside that is refused with 503 before its body is read.
        size_t maxBodyMemory = 64 * 1024 * 1024;
    };
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
    // Called once the head is read, before the body: setting a reply refuses the request
    // unread (the connection then closes).
    using HeadCheck = std::function<bool(const HttpRequest& head, HttpResponse&)>;
    // The reply to a request the layer itself refuses (status 400, 404, 413, 431, 503 ...).
    using ErrorReply = std::function<void(int status, HttpResponse&)>;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Routes are fixed before listen(). A prefix route matches any path that starts with it.
    void route(const std::string& method, const std::string& path, Handler h);
    void routePrefix(const std::string& method, const std::string& prefix, Handler h);
    void setHeadCheck(HeadCheck check);
    void setErrorReply(ErrorReply reply);

    // Binds (port 0 picks one) and starts the threads; false with a message on failure.
    bool listen(const std::string& host, int port, const Limits& limits, std::string* error);
    void stop();
    int port() const;
    // Bytes of request bodies held now, with their read buffers, for tests.
    size_t bodyBytesHeld() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace server
