#pragma once
// Reading the server's database in end-to-end tests.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// The first column of each row of a query on the server's database.
inline std::vector<std::string> query(const std::filesystem::path& db, const char* sql) {
    std::vector<std::string> out;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto* t = sqlite3_column_text(st, 0);
                out.push_back(t ? reinterpret_cast<const char*>(t) : "");
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return out;
}

}  // namespace e2e
