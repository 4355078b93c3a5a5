#include "server/Transaction.h"

namespace server {

Transaction::Transaction(Database& db) : _db(db) {
    _db.prepare("BEGIN IMMEDIATE").run();
}

Transaction::~Transaction() {
    if (!_done) {
        try {
            _db.prepare("ROLLBACK").run();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    _db.prepare("COMMIT").run();
    _done = true;
}

}  // namespace server
