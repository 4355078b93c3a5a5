#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One prepared SQLite statement. Values only ever reach SQL through bind().
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    // Borrows a prepared statement of the database's cache; *inUse is cleared on destruction.
    Statement(sqlite3* db, sqlite3_stmt* borrowed, bool* inUse);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, int64_t value);
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, int64_t> &&
             !std::is_same_v<T, bool>) Statement& bind(int index, T value) {
        return bind(index, static_cast<int64_t>(value));
    }
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, const std::string& text) {
        return bind(index, std::string_view(text));
    }
    Statement& bindBlob(int index, const void* data, size_t size);
    Statement& bindNull(int index);

    // Advances to the next row; false when done. Throws DbError on failure.
    bool step();
    // Runs to completion.
    void run();
    void reset();

    int64_t getInt(int col) const;
    std::string getText(int col) const;
    std::string getBlob(int col) const;
    // Views valid until the statement steps, resets or ends.
    std::string_view textView(int col) const;
    std::string_view blobView(int col) const;
    bool isNull(int col) const;

  private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    bool* _inUse = nullptr;
};

}  // namespace server
