/*
 * Turns one row of a contest query into the JSON object sent to the client, with its time written
 * out as text by formatTime.
 */
#include "server/ContestRows.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace server {

std::string ContestRows::formatTime(int64_t seconds, const ServerConfig& config) {
    TimeText buffer;
    return std::string(formatTime(seconds, config, buffer));
}

std::string_view ContestRows::formatTime(int64_t seconds, const ServerConfig& config,
                                         TimeText& buffer) {
    // The offset is added first and the sum then split as UTC, so the host's own time zone plays
    // no part. With 540 minutes, second 0 becomes 32400 and prints as 1970-01-01 09:00:00.
    time_t t = static_cast<time_t>(seconds + static_cast<int64_t>(config.utcOffsetMinutes) * 60);
    struct tm tm {};
    gmtime_r(&t, &tm);
    int n = std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d %02d:%02d:%02d",
                          tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          tm.tm_sec);
    // snprintf returns the length it wanted, or a negative number on failure; clamping to 0..95
    // keeps the view inside the 96-byte buffer.
    return {buffer.data(), std::min(static_cast<size_t>(std::max(n, 0)), buffer.size() - 1)};
}

// custno is sent as a string, while idx and vote stay numbers.
nlohmann::json ContestRows::row(const Statement& st, const ServerConfig& config, int first) {
    return {{"idx", st.getInt(first)},       {"custno", std::to_string(st.getInt(first + 1))},
            {"nick", st.getText(first + 2)}, {"filename", st.getText(first + 3)},
            {"vote", st.getInt(first + 4)},  {"regdt", formatTime(st.getInt(first + 5), config)}};
}

}  // namespace server
