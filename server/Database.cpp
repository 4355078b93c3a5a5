/*
 * Keeps one SQLite connection together with its cache of prepared statements and the list of steps
 * that build the schema. Opening sets the process-wide SQLite options once, connects, sets up the
 * connection and then migrates, so callers meet only the current schema. After that prepare lends
 * out statements, each cached one to a single user at a time through its inUse flag. Closing
 * finalises the cached statements before the connection goes, so no Statement taken from the cache
 * may be used afterwards. SQLite failures while opening, preparing or executing here are thrown as
 * DbError.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "server/Crypto.h"
#include "server/DbError.h"
#include "server/SqliteMemory.h"
#include "server/Transaction.h"

namespace server {

namespace {

// Data codes are kept as their hashes, as tokens are: whoever reads the database learns no
// code to redeem. The codes still to be redeemed are hashed where they lie.
void hashDataCodes(Database& db) {
    // The codes are collected first and the query's scope ends before the updates, so no row is
    // rewritten while the SELECT still walks the table.
    std::vector<std::string> codes;
    {
        // Hashes are bound as blobs, so the type test picks just the codes still stored as plain
        // text and would pass over one already converted.
        Statement st = db.prepare("SELECT code FROM data_codes WHERE typeof(code) = 'text'");
        while (st.step()) codes.push_back(st.getText(0));
    }
    for (const std::string& code : codes) {
        const auto hash = Crypto::sha256(code);
        Statement up = db.prepare("UPDATE data_codes SET code = ? WHERE code = ?");
        up.bindBlob(1, hash.data(), hash.size()).bind(2, code);
        up.run();
    }
}

// Each entry brings the schema from version i to i + 1: its SQL, then its step in code, if
// any. Append only; never edit a shipped one.
struct Migration {
    // May be an empty string when all the work is done by the step, as in the entry that hashes
    // the codes.
    const char* sql;
    // May be null; it runs after the SQL, inside the same transaction.
    void (*step)(Database&);
};
// The position is the version a step starts from, and the size is the version this server expects:
// the entry at index 4 takes a database from 4 to 5. Inserting or reordering entries would make
// existing databases skip one step or repeat another, so new ones go at the end, with the array
// size raised to match.
constexpr std::array<Migration, 6> MIGRATIONS = {{
    {R"SQL(
CREATE TABLE accounts(
  custno INTEGER PRIMARY KEY AUTOINCREMENT,
  platform TEXT NOT NULL DEFAULT '',
  nick TEXT NOT NULL DEFAULT '',
  ruby INTEGER NOT NULL DEFAULT 0 CHECK (ruby >= 0),
  created INTEGER NOT NULL,
  heart_cnt INTEGER NOT NULL DEFAULT 0,
  like_cnt INTEGER NOT NULL DEFAULT 0,
  upgold INTEGER NOT NULL DEFAULT 0,
  upheart INTEGER NOT NULL DEFAULT 0,
  attend_total INTEGER NOT NULL DEFAULT 0,
  attend_day INTEGER NOT NULL DEFAULT -1);
CREATE TABLE devices(
  adid TEXT PRIMARY KEY,
  custno INTEGER NOT NULL,
  token_hash BLOB NOT NULL UNIQUE) WITHOUT ROWID;
CREATE INDEX devices_custno ON devices(custno);
CREATE TABLE ledger(
  id INTEGER PRIMARY KEY,
  custno INTEGER NOT NULL,
  time INTEGER NOT NULL,
  reason TEXT NOT NULL,
  amount INTEGER NOT NULL);
CREATE INDEX ledger_custno ON ledger(custno);
CREATE TABLE claims(
  custno INTEGER NOT NULL,
  item TEXT NOT NULL,
  PRIMARY KEY (custno, item)) WITHOUT ROWID;
CREATE TABLE video_counts(
  custno INTEGER NOT NULL,
  day INTEGER NOT NULL,
  call_type TEXT NOT NULL,
  cnt INTEGER NOT NULL,
  PRIMARY KEY (custno, day, call_type)) WITHOUT ROWID;
CREATE TABLE orders(
  order_key TEXT PRIMARY KEY,
  custno INTEGER NOT NULL,
  product TEXT NOT NULL,
  rubies INTEGER NOT NULL,
  time INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE data_codes(
  code TEXT PRIMARY KEY,
  custno INTEGER NOT NULL,
  gold INTEGER NOT NULL,
  heart INTEGER NOT NULL,
  shop TEXT NOT NULL,
  deco TEXT NOT NULL,
  quest TEXT NOT NULL,
  expires INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
CREATE INDEX data_codes_custno ON data_codes(custno);
CREATE TABLE code_attempts(
  adid TEXT NOT NULL,
  hour INTEGER NOT NULL,
  cnt INTEGER NOT NULL,
  PRIMARY KEY (adid, hour)) WITHOUT ROWID;
CREATE TABLE contest(
  idx INTEGER PRIMARY KEY AUTOINCREMENT,
  custno INTEGER NOT NULL,
  nick TEXT NOT NULL,
  filename TEXT NOT NULL,
  vote INTEGER NOT NULL DEFAULT 0,
  regtime INTEGER NOT NULL,
  day INTEGER NOT NULL,
  removed INTEGER NOT NULL DEFAULT 0);
CREATE INDEX contest_time ON contest(removed, idx);
CREATE INDEX contest_vote ON contest(removed, vote, idx);
CREATE INDEX contest_owner ON contest(custno, removed, idx);
CREATE INDEX contest_owner_day ON contest(custno, day);
CREATE INDEX contest_day ON contest(day, removed, vote);
CREATE TABLE contest_likes(
  idx INTEGER NOT NULL,
  sender INTEGER NOT NULL,
  PRIMARY KEY (idx, sender)) WITHOUT ROWID;
CREATE TABLE kings(
  day INTEGER PRIMARY KEY,
  idx INTEGER,
  custno INTEGER,
  paid INTEGER NOT NULL DEFAULT 0);
CREATE INDEX kings_owner ON kings(custno, paid);
CREATE TABLE houses(
  idx INTEGER PRIMARY KEY AUTOINCREMENT,
  custno INTEGER NOT NULL,
  shop_id INTEGER NOT NULL,
  nick TEXT NOT NULL,
  cdata TEXT NOT NULL,
  hdata TEXT NOT NULL,
  like_cnt INTEGER NOT NULL DEFAULT 0,
  updated INTEGER NOT NULL,
  UNIQUE (custno, shop_id));
CREATE INDEX houses_like ON houses(like_cnt, idx);
CREATE TABLE house_likes(
  idx INTEGER NOT NULL,
  sender INTEGER NOT NULL,
  PRIMARY KEY (idx, sender)) WITHOUT ROWID;
CREATE TABLE counters(
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO counters(name, value) VALUES ('contest_active', 0);
)SQL",
     nullptr},
    {R"SQL(
CREATE TABLE code_guard(
  scope TEXT PRIMARY KEY,
  window INTEGER NOT NULL,
  fails INTEGER NOT NULL,
  blocked_until INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
)SQL",
     nullptr},
    {R"SQL(
ALTER TABLE code_guard ADD COLUMN last_fail INTEGER NOT NULL DEFAULT 0;
CREATE TABLE upload_days(
  custno INTEGER NOT NULL,
  day INTEGER NOT NULL,
  uploads INTEGER NOT NULL DEFAULT 0,
  likes INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (custno, day)) WITHOUT ROWID;
INSERT INTO upload_days(custno, day, uploads)
  SELECT custno, day, COUNT(*) FROM contest
  WHERE day >= (SELECT MAX(day) - 1 FROM contest) GROUP BY custno, day;
)SQL",
     nullptr},
    {R"SQL(
CREATE INDEX data_codes_expires ON data_codes(expires);
DELETE FROM data_codes WHERE used = 1;
)SQL",
     nullptr},
    {"", hashDataCodes},
    // The hash of each device's own secret; a device registered before has none, and the
    // first secret it presents is bound to it.
    {R"SQL(
ALTER TABLE devices ADD COLUMN secret_hash BLOB;
)SQL",
     nullptr},
}};

// Nothing is evicted at this limit; further texts are simply prepared for each use. SQL with
// values written into its text would fill the cache with entries used once, so values should be
// bound.
constexpr size_t MAX_CACHED = 256;

}  // namespace

Database::~Database() {
    close();
}

void Database::open(const std::string& path, int busyTimeoutMs) {
    // SQLite's memory statistics take one process-wide lock for every allocation, which
    // serialises the workers; nothing reads them. Both only possible before SQLite starts.
    static std::once_flag memorySettings;
    std::call_once(memorySettings, [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite_memory::install();
    });
    // Lets an object be opened again: the statements of the old connection are finalised before
    // the new handle replaces it. On a fresh object this does nothing.
    close();
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must never be
    // inside it at once; threads that share one have to hold mutex().
    if (sqlite3_open_v2(path.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message belongs to
        // it, so it is copied before close() frees the handle. A null handle means that not even
        // that could be allocated.
        std::string msg = _db ? sqlite3_errmsg(_db) : "out of memory";
        close();
        throw DbError("open: " + msg);
    }
    sqlite3_busy_timeout(_db, busyTimeoutMs);
    exec("PRAGMA journal_mode=WAL");
    // In WAL mode this syncs at checkpoints and not at each commit: a power cut may lose the
    // latest commits but leaves the database consistent.
    exec("PRAGMA synchronous=NORMAL");
    exec("PRAGMA foreign_keys=ON");
    migrate();
}

Statement Database::prepare(std::string_view sql) {
    auto it = _cache.find(sql);
    if (it != _cache.end()) {
        // The Statement receives the address of the entry's flag along with the statement, so two
        // users never step or bind the same one.
        if (!it->second.inUse) return Statement(_db, it->second.stmt, &it->second.inUse);
        return Statement(_db, sql);  // the same text is in use further up: a fresh one
    }
    if (_cache.size() >= MAX_CACHED) return Statement(_db, sql);
    sqlite3_stmt* stmt = nullptr;
    // The length is passed because a string_view need not end in NUL. The cache entry is made only
    // after success, so a failed prepare leaves no null statement behind.
    if (sqlite3_prepare_v3(_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK)
        throw DbError(std::string("prepare: ") + sqlite3_errmsg(_db));
    // An unordered_map keeps its elements in place when it grows, so the address of inUse handed
    // out below stays valid until close() clears the cache.
    Cached& c = _cache[std::string(sql)];
    c.stmt = stmt;
    return Statement(_db, c.stmt, &c.inUse);
}

void Database::close() {
    for (auto& [sql, c] : _cache) sqlite3_finalize(c.stmt);
    _cache.clear();
    if (_db) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void Database::exec(std::string_view sql) {
    // sqlite3_exec needs text ending in NUL, which a string_view does not promise.
    std::string s(sql);
    char* err = nullptr;
    if (sqlite3_exec(_db, s.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The text is copied first, since err is SQLite's memory and is freed before the throw.
        std::string msg = err ? err : "exec failed";
        sqlite3_free(err);
        throw DbError(msg);
    }
}

int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

// Counts the rows of the latest INSERT, UPDATE or DELETE on this connection, so read it before
// running another one.
int Database::changes() const {
    return sqlite3_changes(_db);
}

// A newly created file answers 0, which makes migrate() run every step.
int Database::schemaVersion() {
    Statement st = prepare("PRAGMA user_version");
    return st.step() ? static_cast<int>(st.getInt(0)) : 0;
}

void Database::migrate() {
    int version = schemaVersion();
    // An older server must not write to tables whose shape it does not know, so it refuses to open
    // them.
    if (version > static_cast<int>(MIGRATIONS.size()))
        throw DbError("database schema is newer than this server");
    for (int v = version; v < static_cast<int>(MIGRATIONS.size()); ++v) {
        // One transaction per step: the schema change and its version number are committed
        // together, so a failure leaves the database at version v and the next open resumes there.
        // A database at 3 runs entries 3, 4 and 5 and ends at 6.
        Transaction tx(*this);
        const Migration& m = MIGRATIONS[static_cast<size_t>(v)];
        exec(m.sql);
        if (m.step) m.step(*this);
        exec("PRAGMA user_version=" + std::to_string(v + 1));
        tx.commit();
    }
}

}  // namespace server
