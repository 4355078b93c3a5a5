#include "server/CodeGuard.h"

namespace server {

namespace {

constexpr const char* ALL = "all";

std::string addressScope(const std::string& peer) {
    return "addr:" + peer;
}

void count(Database& db, const std::string& scope, int64_t window, int limit, int64_t until) {
    Statement up = db.prepare(
        "INSERT INTO code_guard(scope, window, fails) VALUES (?, ?, 1) "
        "ON CONFLICT(scope) DO UPDATE SET fails = CASE WHEN window = excluded.window THEN fails "
        "+ 1 ELSE 1 END, window = excluded.window");
    up.bind(1, scope).bind(2, window);
    up.run();
    Statement block =
        db.prepare("UPDATE code_guard SET blocked_until = ? WHERE scope = ? AND fails >= ?");
    block.bind(1, until).bind(2, scope).bind(3, limit);
    block.run();
}

}  // namespace

bool CodeGuard::blocked(Database& db, const std::string& peer, int64_t now) {
    Statement st =
        db.prepare("SELECT 1 FROM code_guard WHERE scope IN (?, ?) AND blocked_until > ? LIMIT 1");
    st.bind(1, addressScope(peer)).bind(2, ALL).bind(3, now);
    return st.step();
}

void CodeGuard::recordFailure(Database& db, const ServerConfig& config, const std::string& peer,
                              int64_t now) {
    const int64_t until = now + config.dataCodeCooldown;
    count(db, addressScope(peer), now / 3600, config.dataCodeFailsPerAddress, until);
    count(db, ALL, now / 60, config.dataCodeFailsPerMinute, until);
    // Addresses whose hour and cooling period are both over are forgotten.
    Statement old =
        db.prepare("DELETE FROM code_guard WHERE scope <> ? AND window < ? AND blocked_until <= ?");
    old.bind(1, ALL).bind(2, now / 3600 - 1).bind(3, now);
    old.run();
}

}  // namespace server
