#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/ServerConfig.h"
#include "server/Statement.h"

namespace server {

// Contest rows as the client reads them.
class ContestRows {
  public:
    // From columns idx, custno, nick, filename, vote, regtime, starting at column first.
    static nlohmann::json row(const Statement& st, const ServerConfig& config, int first = 0);
    // "YYYY-MM-DD HH:MM:SS" at the configured time zone.
    static std::string formatTime(int64_t seconds, const ServerConfig& config);
    using TimeText = std::array<char, 96>;  // room for any year
    // The same into a buffer of the caller's: the text, valid while the buffer lives.
    static std::string_view formatTime(int64_t seconds, const ServerConfig& config,
                                       TimeText& buffer);
};

}  // namespace server
