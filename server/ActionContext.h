#pragma once
#include <string>

#include "server/Database.h"
#include "server/DatabasePool.h"
#include "server/ServerConfig.h"
#include "server/StoreKey.h"

namespace server {

// What the action handlers share: the database, the settings, the store key and where
// pictures are kept.
struct ActionContext {
    DatabasePool& pool;
    const ServerConfig& config;
    const StoreKey& storeKey;
    std::string imageDir;  // root of the image folder served read-only

    // The calling worker's own connection.
    Database& db() const { return pool.local(); }
};

}  // namespace server
