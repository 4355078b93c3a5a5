/*
 * Begins a transaction on construction and rolls it back on destruction unless COMMIT succeeded;
 * rollback errors are swallowed because a destructor must not throw.
 */
#include "server/Transaction.h"

namespace server {

Transaction::Transaction(Database& db, Mode mode) : _db(db) {
    _db.prepare(mode == Mode::WRITE ? "BEGIN IMMEDIATE" : "BEGIN").run();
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
