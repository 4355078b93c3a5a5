#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "server/Statement.h"

struct sqlite3;

namespace server {

// The server's SQLite database: one connection in WAL mode, used under one lock so that
// every action sees and leaves a consistent state.
class Database {
  public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating) the file and brings its schema up to date. Throws DbError.
    void open(const std::string& path);
    void close();

    std::mutex& mutex() { return _mutex; }
    Statement prepare(std::string_view sql) { return Statement(_db, sql); }
    void exec(std::string_view sql);
    int64_t lastInsertId() const;
    int changes() const;
    int schemaVersion();

  private:
    void migrate();

    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

}  // namespace server
