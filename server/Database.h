#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/Statement.h"

struct sqlite3;

namespace server {

// One connection to the server's SQLite database, in WAL mode. Each worker has its own
// (DatabasePool); writes run in BEGIN IMMEDIATE transactions, so SQLite serialises them.
// The lock guards the connection itself where more than one thread may use it.
class Database {
  public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating) the file and brings its schema up to date. Throws DbError.
    // A writer busy elsewhere is waited for up to busyTimeoutMs before DbError.
    void open(const std::string& path, int busyTimeoutMs = 5000);
    void close();

    std::mutex& mutex() { return _mutex; }
    // A prepared statement, reused from a cache when the same text was prepared before.
    Statement prepare(std::string_view sql);
    void exec(std::string_view sql);
    int64_t lastInsertId() const;
    int changes() const;
    int schemaVersion();

  private:
    void migrate();

    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };
    // Looked up by the text as given, with no copy of it made.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, Cached, TextHash, std::equal_to<>> _cache;
    std::mutex _mutex;
};

}  // namespace server
