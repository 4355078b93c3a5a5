#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/ServerConfig.h"

namespace server {

// Internal failures for an operator to see: the action and the failure's own text (SQLite's
// message, never a request's values). The first of a kind is written at once; repeats within
// the window are only counted, and the count goes with the next line of that kind.
class FailureLog {
  public:
    static constexpr int64_t WINDOW_SECONDS = 60;
    static constexpr size_t MAX_KINDS = 512;

    explicit FailureLog(const ServerConfig& config) : _config(config) {}

    void report(const std::string& action, const std::string& what);

  private:
    struct Seen {
        int64_t logged = 0;  // when a line of this kind was last written
        int64_t repeats = 0;
    };
    void write(const std::string& line);

    const ServerConfig& _config;
    std::mutex _mutex;
    std::unordered_map<std::string, Seen> _seen;
    int64_t _dropped = 0;  // failures of kinds past MAX_KINDS, reported with the next line
};

}  // namespace server
