#pragma once
#include <string>

#include "server/Database.h"
#include "server/ServerConfig.h"
#include "server/StoreKey.h"

namespace server {

// What the action handlers share: the database, the settings, the store key and where
// pictures are kept.
struct ActionContext {
    Database& db;
    const ServerConfig& config;
    const StoreKey& storeKey;
    std::string imageDir;  // root of the image folder served read-only
};

}  // namespace server
