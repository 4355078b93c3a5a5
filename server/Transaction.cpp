#include "server/Transaction.h"

namespace server {

Transaction::Transaction(Database& db) : _db(db) {
    _db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!_done) {
        try {
            _db.exec("ROLLBACK");
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    _db.exec("COMMIT");
    _done = true;
}

}  // namespace server
