/*
 * Folds repeated failures into at most one line a minute per kind, deciding under the mutex and
 * writing after its release, so a slow log sink does not hold the lock.
 */
#include "server/FailureLog.h"

#include <cstdio>

namespace server {

void FailureLog::report(const std::string& action, const std::string& what) {
    const int64_t now = _config.now();
    std::string line;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const std::string kind = action + '\n' + what;
        auto it = _seen.find(kind);
        if (it == _seen.end() && _seen.size() >= MAX_KINDS) {
            // Only quiet kinds are forgotten: one with repeats still unreported stays, or its
            // count would be lost.
            std::erase_if(_seen, [&](const auto& s) {
                return now - s.second.logged >= WINDOW_SECONDS && s.second.repeats == 0;
            });
            if (_seen.size() >= MAX_KINDS) {
                ++_dropped;
                return;
            }
        }
        // Failures at 0, 10 and 59 seconds write one line and count two repeats; the next at 60
        // writes again with "2 more".
        if (it != _seen.end() && now - it->second.logged < WINDOW_SECONDS) {
            ++it->second.repeats;
            return;
        }
        Seen& seen = _seen[kind];
        line = "failure in " + action + ": " + what;
        if (seen.repeats > 0)
            line += " (and " + std::to_string(seen.repeats) + " more since the last report)";
        if (_dropped > 0) line += " (" + std::to_string(_dropped) + " failures of other kinds)";
        seen = {now, 0};
        _dropped = 0;
    }
    write(line);
}

void FailureLog::write(const std::string& line) {
    if (_config.logSink) return _config.logSink(line);
    std::fprintf(stderr, "pelio_server: %s\n", line.c_str());
}

}  // namespace server
