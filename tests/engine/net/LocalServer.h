#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testnet {

// An HTTP server on an ephemeral loopback port, serving from a background thread.
// Register routes on `server` before calling start().
class LocalServer {
  public:
    httplib::Server server;

    void start() {
        _port = server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LocalServer() {
        release();
        server.stop();
        if (_thread.joinable()) _thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int port() const { return _port; }

    // Blocks a handler until the test lets go (at the latest when the server goes down).
    void hold() {
        std::unique_lock lock(_mutex);
        _cv.wait(lock, [this] { return _released; });
    }
    void release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _cv.notify_all();
    }

  private:
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _released = false;
};

}  // namespace testnet
