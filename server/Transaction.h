#pragma once
#include "server/Database.h"

namespace server {

// BEGIN IMMEDIATE .. COMMIT; rolls back unless commit() was reached. A READ transaction is a
// deferred BEGIN: one consistent snapshot that runs beside the writer and never waits for it.
class Transaction {
  public:
    enum class Mode { WRITE, READ };
    explicit Transaction(Database& db, Mode mode = Mode::WRITE);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& _db;
    bool _done = false;
};

}  // namespace server
