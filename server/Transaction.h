#pragma once
#include "server/Database.h"

namespace server {

// BEGIN IMMEDIATE .. COMMIT; rolls back unless commit() was reached.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& _db;
    bool _done = false;
};

}  // namespace server
