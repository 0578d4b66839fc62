#pragma once
// An open SQLite database file in WAL mode with synchronous=NORMAL: a
// committed transaction survives the process being killed, though not a power
// cut (the last commits may then be lost, never half of one). The file is held
// exclusively from the first transaction on: another process cannot open it
// meanwhile. Statements are prepared once and reused. Not safe for concurrent
// use; SqliteStorage serialises it.

#include <map>
#include <memory>
#include <string>

#include "SqliteStatement.h"

struct sqlite3;

namespace game {

class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs SQL text of our own that takes no parameters (schema, BEGIN, COMMIT).
    void Execute(const std::string& sql);
    SqliteStatement& Statement(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace game
