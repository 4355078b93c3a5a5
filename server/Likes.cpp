/*
 * Records one like and raises two counters, using a set of four statements chosen by kind. The
 * steps depend on their order: find the owner, refuse one's own entry, insert the like, and count
 * only if that insert added a row.
 */
#include "server/Likes.h"

namespace server {

namespace {

struct LikeSql {
    const char* owner;
    const char* record;
    const char* count;
    const char* notify;
};

constexpr LikeSql CONTEST_SQL = {
    "SELECT custno FROM contest WHERE idx = ? AND removed = 0",
    "INSERT OR IGNORE INTO contest_likes(idx, sender) VALUES (?, ?)",
    "UPDATE contest SET vote = vote + 1 WHERE idx = ?",
    "UPDATE accounts SET heart_cnt = heart_cnt + 1 WHERE custno = ?",
};

constexpr LikeSql KITCHEN_SQL = {
    "SELECT custno FROM houses WHERE idx = ?",
    "INSERT OR IGNORE INTO house_likes(idx, sender) VALUES (?, ?)",
    "UPDATE houses SET like_cnt = like_cnt + 1 WHERE idx = ?",
    "UPDATE accounts SET like_cnt = like_cnt + 1 WHERE custno = ?",
};

}  // namespace

bool Likes::add(Database& db, Kind kind, int64_t idx, int64_t sender) {
    const LikeSql& sql = kind == Kind::CONTEST_ENTRY ? CONTEST_SQL : KITCHEN_SQL;
    int64_t owner = 0;
    {
        Statement st = db.prepare(sql.owner);
        st.bind(1, idx);
        if (!st.step()) return false;
        owner = st.getInt(0);
    }
    if (owner == sender) return false;
    {
        Statement st = db.prepare(sql.record);
        st.bind(1, idx).bind(2, sender);
        st.run();
        // INSERT OR IGNORE leaves the change count at 0 when the pair is already recorded, so a
        // repeat ends before either counter moves. The count has to be read before the next write
        // replaces it.
        if (db.changes() != 1) return false;
    }
    Statement count = db.prepare(sql.count);
    count.bind(1, idx);
    count.run();
    Statement notify = db.prepare(sql.notify);
    notify.bind(1, owner);
    notify.run();
    return true;
}

}  // namespace server
