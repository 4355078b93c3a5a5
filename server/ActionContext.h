#pragma once
#include <string>

#include "server/Database.h"
#include "server/DatabasePool.h"
#include "server/FailureLog.h"
#include "server/ServerConfig.h"
#include "server/StoreKey.h"

namespace server {

// What the action handlers share: the database, the settings, the store key, where pictures
// are kept and the log of failures.
struct ActionContext {
    DatabasePool& pool;
    const ServerConfig& config;
    const StoreKey& storeKey;
    std::string imageDir;  // root of the image folder served read-only
    FailureLog& failures;

    // The calling worker's own connection.
    Database& db() const { return pool.local(); }
};

}  // namespace server
