/*
 * Gives each thread its own connection, found again through a thread-local list keyed by pool id,
 * while the pool owns them all and destroys them in close, after which no reference from local may
 * be used.
 */
#include "server/DatabasePool.h"

#include <atomic>
#include <utility>

namespace server {

namespace {

std::atomic<uint64_t> nextPoolId{1};

struct Memo {
    uint64_t pool;
    Database* db;
};
thread_local std::vector<Memo> memos;

}  // namespace

DatabasePool::DatabasePool(std::string path, int busyTimeoutMs)
    : _path(std::move(path)), _busyTimeoutMs(busyTimeoutMs), _id(nextPoolId++) {}

DatabasePool::~DatabasePool() {
    close();
}

Database& DatabasePool::local() {
    for (const Memo& m : memos)
        if (m.pool == _id) return *m.db;
    auto db = std::make_unique<Database>();
    db->open(_path, _busyTimeoutMs);
    Database* raw = db.get();
    {
        // Guards just the list; opening happens before it, so a slow open holds up no other
        // thread.
        std::lock_guard<std::mutex> lock(_mutex);
        _connections.push_back(std::move(db));
    }
    std::erase_if(memos, [](const Memo& m) { return m.pool + 64 < nextPoolId.load(); });
    memos.push_back({_id, raw});
    return *raw;
}

void DatabasePool::close() {
    std::lock_guard<std::mutex> lock(_mutex);
    _connections.clear();
    _id = nextPoolId++;  // memos of the closed connections no longer match
}

}  // namespace server
