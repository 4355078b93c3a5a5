#pragma once
#include <cstdint>
#include <string>

#include "server/Database.h"

namespace server {

// Ruby balances. Every change is written with its reason to the ledger; callers hold a
// transaction around the change and whatever it pays for.
class Wallet {
  public:
    static int64_t balance(Database& db, int64_t custno);
    // Adds up to the balance cap and returns what was added.
    static int64_t credit(Database& db, int64_t custno, int64_t amount, int64_t now,
                          const std::string& reason);
    // False (and nothing changed) when the balance is below amount.
    static bool debit(Database& db, int64_t custno, int64_t amount, int64_t now,
                      const std::string& reason);
    // Records item as paid for custno; false when it already was.
    static bool claim(Database& db, int64_t custno, const std::string& item);
    static bool claimed(Database& db, int64_t custno, const std::string& item);
};

}  // namespace server
