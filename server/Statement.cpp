/*
 * Wraps one SQLite statement through its cycle of bind, step and column reads, turning SQLite
 * error codes from preparing, binding and stepping into DbError. A statement is either owned, and
 * finalized at the end, or borrowed, and handed back ready for its next user; _inUse being null
 * tells the two apart. Bind indexes start at 1, column indexes at 0.
 */
#include "server/Statement.h"

#include <sqlite3.h>

#include "server/DbError.h"

namespace server {

Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) !=
        SQLITE_OK)
        throw DbError(std::string("prepare: ") + sqlite3_errmsg(db));
}

Statement::Statement(sqlite3* db, sqlite3_stmt* borrowed, bool* inUse)
    : _db(db), _stmt(borrowed), _inUse(inUse) {
    *_inUse = true;
}

Statement::~Statement() {
    if (_inUse) {
        // Reset ends the running query, and clearing the bindings drops the copied values, so the
        // next borrower starts with none of this one's state. The flag is cleared only after both.
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        *_inUse = false;
    } else {
        sqlite3_finalize(_stmt);
    }
}

Statement& Statement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) throw DbError("bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text may go away
    // before step().
    if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        throw DbError("bind");
    return *this;
}

Statement& Statement::bindBlob(int index, const void* data, size_t size) {
    if (sqlite3_bind_blob(_stmt, index, data, static_cast<int>(size), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        throw DbError("bind");
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(_stmt, index) != SQLITE_OK) throw DbError("bind");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DbError(std::string("step: ") + sqlite3_errmsg(_db));
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(_stmt);
    // sqlite3_reset alone keeps the bound values; after this every parameter is NULL until bound
    // again.
    sqlite3_clear_bindings(_stmt);
}

int64_t Statement::getInt(int col) const {
    return sqlite3_column_int64(_stmt, col);
}

std::string Statement::getText(int col) const {
    return std::string(textView(col));
}

std::string_view Statement::textView(int col) const {
    // The text is fetched before its length because fetching may convert the value, and the length
    // must be that of the converted text. SQL NULL gives an empty view, the same as an empty
    // string; isNull() tells them apart.
    const unsigned char* p = sqlite3_column_text(_stmt, col);
    int n = sqlite3_column_bytes(_stmt, col);
    return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n))
             : std::string_view();
}

std::string Statement::getBlob(int col) const {
    const void* p = sqlite3_column_blob(_stmt, col);
    int n = sqlite3_column_bytes(_stmt, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

std::string_view Statement::blobView(int col) const {
    const void* p = sqlite3_column_blob(_stmt, col);
    int n = sqlite3_column_bytes(_stmt, col);
    return p ? std::string_view(static_cast<const char*>(p), static_cast<size_t>(n))
             : std::string_view();
}

bool Statement::isNull(int col) const {
    // Ask this before reading the column as another type: after a conversion SQLite leaves the
    // reported type undefined.
    return sqlite3_column_type(_stmt, col) == SQLITE_NULL;
}

}  // namespace server
