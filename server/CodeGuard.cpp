/*
 * Keeps failure counts in code_guard, one row per client network and one for everybody, and
 * answers from them whether a redemption is refused. recordFailure() does the counting and sets
 * blocked_until; blocked() just reads.
 */
#include "server/CodeGuard.h"

#include "server/ClientNetwork.h"

namespace server {

namespace {

constexpr const char* ALL = "all";

std::string addressScope(const std::string& peer) {
    return "addr:" + ClientNetwork::of(peer);
}

// Counts one failure for scope. A new window restarts fails at 1 but leaves blocked_until alone,
// so a block outlasts its window. With limit 5, the fourth failure of a window blocks nothing; the
// fifth sets blocked_until, and each further one moves it on.
void count(Database& db, const std::string& scope, int64_t window, int limit, int64_t until,
           int64_t now) {
    Statement up = db.prepare(
        "INSERT INTO code_guard(scope, window, fails, last_fail) VALUES (?, ?, 1, ?) "
        "ON CONFLICT(scope) DO UPDATE SET fails = CASE WHEN window = excluded.window THEN fails "
        "+ 1 ELSE 1 END, window = excluded.window, last_fail = excluded.last_fail");
    up.bind(1, scope).bind(2, window).bind(3, now);
    up.run();
    Statement block =
        db.prepare("UPDATE code_guard SET blocked_until = ? WHERE scope = ? AND fails >= ?");
    block.bind(1, until).bind(2, scope).bind(3, limit);
    block.run();
}

}  // namespace

bool CodeGuard::blocked(Database& db, const ServerConfig& config, const std::string& peer,
                        int64_t now) {
    Statement st = db.prepare(
        "SELECT a.blocked_until > ?3, a.last_fail > ?3 - ?4 FROM (SELECT 1) "
        "LEFT JOIN code_guard a ON a.scope = ?1");
    st.bind(1, addressScope(peer)).bind(3, now).bind(4, config.dataCodeCooldown);
    if (!st.step()) return false;
    if (st.getInt(0)) return true;
    const bool failedRecently = st.getInt(1) != 0;
    st.reset();
    // The block on everyone applies just to addresses that failed lately, so the others are let
    // through before it is looked up.
    if (!failedRecently) return false;
    Statement all = db.prepare("SELECT 1 FROM code_guard WHERE scope = ? AND blocked_until > ?");
    all.bind(1, ALL).bind(2, now);
    return all.step();
}

void CodeGuard::recordFailure(Database& db, const ServerConfig& config, const std::string& peer,
                              int64_t now) {
    const int64_t until = now + config.dataCodeCooldown;
    count(db, addressScope(peer), now / 3600, config.dataCodeFailsPerAddress, until, now);
    count(db, ALL, now / 60, config.dataCodeFailsPerMinute, until, now);
    // Addresses whose hour, cooling period and last failure are all over are forgotten.
    Statement old = db.prepare(
        "DELETE FROM code_guard WHERE scope <> ? AND window < ? AND blocked_until <= ? AND "
        "last_fail <= ?");
    // The row for everyone is left out because its window counts minutes, not hours. In hour 100,
    // rows of hour 98 and earlier may go.
    old.bind(1, ALL).bind(2, now / 3600 - 1).bind(3, now).bind(4, now - config.dataCodeCooldown);
    old.run();
}

}  // namespace server
