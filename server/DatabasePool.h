#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Database.h"

namespace server {

// One connection to the database file per worker thread, opened on the thread's first use.
// In WAL mode readers on their own connections run beside the one writer, so workers wait on
// each other only for writes, and then inside SQLite's busy wait.
class DatabasePool {
  public:
    DatabasePool(std::string path, int busyTimeoutMs);
    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    // The calling thread's connection. Throws DbError when it cannot be opened.
    Database& local();
    void close();

  private:
    std::string _path;
    int _busyTimeoutMs;
    uint64_t _id;  // never reused, so a thread's memo of a pool gone is never taken for a new one
    std::mutex _mutex;
    std::vector<std::unique_ptr<Database>> _connections;
};

}  // namespace server
