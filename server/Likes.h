#pragma once
#include <cstdint>

#include "server/Database.h"

namespace server {

// Likes of contest entries and kitchens: one per sender and entry, never one's own; each
// raises the entry's count and its owner's waiting counter by exactly one.
class Likes {
  public:
    enum class Kind { CONTEST_ENTRY, KITCHEN };
    // False (and nothing changed) for an unknown entry, one's own or a repeated like. The
    // caller holds a transaction.
    static bool add(Database& db, Kind kind, int64_t idx, int64_t sender);
};

}  // namespace server
