#pragma once
// A small HTTP service on an ephemeral loopback port, serving on a thread of its own until
// destroyed: stands in for the services the server talks to.
#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace servertest {

class LocalService {
  public:
    explicit LocalService(const std::function<void(httplib::Server&)>& routes) {
        routes(_http);
        port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    ~LocalService() {
        _http.stop();
        _thread.join();
    }
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int port = 0;

  private:
    httplib::Server _http;
    std::thread _thread;
};

}  // namespace servertest
