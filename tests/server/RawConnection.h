#pragma once
// A plain TCP connection to a loopback port, for requests no HTTP client would send.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace servertest {

class RawConnection {
  public:
    // From `from`, another loopback address (127.0.0.2 ...), the server sees another client.
    explicit RawConnection(int port, const char* from = nullptr) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (from) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &local.sin_addr);
            if (::bind(_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
                ::close(_fd);
                _fd = -1;
                return;
            }
        }
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return _fd >= 0; }
    // False once the peer has closed or reset the connection.
    bool send(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // What arrives within timeoutMs, until the peer closes.
    std::string receive(int timeoutMs) {
        std::string out = std::move(_pending);
        _pending.clear();
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buf[4096];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now())
                            .count();
            pollfd p{_fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return out;
            ssize_t n = ::recv(_fd, buf, sizeof buf, 0);
            if (n <= 0) {
                _closed = true;
                return out;
            }
            out.append(buf, static_cast<size_t>(n));
        }
    }
    // What arrives until it holds `end` (or the peer closes, or timeoutMs pass).
    std::string receiveUntil(const std::string& end, int timeoutMs) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (_pending.find(end) == std::string::npos && !_closed) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            until - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0 || !readSome(static_cast<int>(left))) break;
        }
        size_t at = _pending.find(end);
        size_t n = at == std::string::npos ? _pending.size() : at + end.size();
        std::string out = _pending.substr(0, n);
        _pending.erase(0, n);
        return out;
    }
    // One whole reply of stated length: its head and its body.
    std::string receiveReply(int timeoutMs) {
        std::string head = receiveUntil("\r\n\r\n", timeoutMs);
        size_t at = head.find("Content-Length: ");
        if (at == std::string::npos) return head;
        size_t length = std::stoul(head.substr(at + 16));
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (_pending.size() < length && !_closed) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            until - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0 || !readSome(static_cast<int>(left))) break;
        }
        std::string body = _pending.substr(0, std::min(length, _pending.size()));
        _pending.erase(0, body.size());
        return head + body;
    }
    // True when the peer closed (or reset) within timeoutMs; what it sent is dropped.
    bool closedWithin(int timeoutMs) {
        receive(timeoutMs);
        return _closed;
    }

  private:
    // Appends what arrives within timeoutMs to _pending; false on a timeout or the close.
    bool readSome(int timeoutMs) {
        pollfd p{_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        ssize_t n = ::recv(_fd, buf, sizeof buf, 0);
        if (n <= 0) {
            _closed = true;
            return false;
        }
        _pending.append(buf, static_cast<size_t>(n));
        return true;
    }

    int _fd = -1;
    bool _closed = false;
    std::string _pending;  // read by receiveUntil, not yet returned
};

}  // namespace servertest
