#pragma once
// One prepared SQLite statement, kept for reuse. Values are only ever bound
// as parameters, never written into the SQL text.

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Clears the last run and binds the parameters 1, 2, ... in order.
    template <class... Args>
    SqliteStatement& Bind(const Args&... args) {
        Reset();
        int index = 0;
        (BindOne(++index, args), ...);
        return *this;
    }
    // True while it gives a row; throws on an error.
    bool Step();
    // Runs a statement that gives no rows.
    void Run() {
        while (Step()) {
        }
    }

    std::int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    void Reset();
    void BindOne(int index, std::int64_t value);
    void BindOne(int index, int value) { BindOne(index, static_cast<std::int64_t>(value)); }
    void BindOne(int index, const std::string& value);

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace game
