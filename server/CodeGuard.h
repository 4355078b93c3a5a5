#pragma once
#include <cstdint>
#include <string>

#include "server/Database.h"
#include "server/ServerConfig.h"

namespace server {

// Limits on guessing data codes that no new device escapes: failed redemptions are counted
// per client address and hour, and over all clients per minute. Past an address's limit its
// redemptions are refused for the cooling period; past everyone's, so are those of every
// address that failed within the cooling period, while an address without a recent failure
// still redeems, so that guessers cannot lock everyone out. Runs inside the caller's write
// transaction.
class CodeGuard {
  public:
    static bool blocked(Database& db, const ServerConfig& config, const std::string& peer,
                        int64_t now);
    static void recordFailure(Database& db, const ServerConfig& config, const std::string& peer,
                              int64_t now);
};

}  // namespace server
