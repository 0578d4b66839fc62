#pragma once
// The storage in one SQLite file: opened (and brought to the latest schema)
// once; each transaction runs alone, as BEGIN IMMEDIATE ... COMMIT. The
// leaderboard order is kept in memory beside it, in step with every commit.

#include <mutex>
#include <string>

#include "SqliteDatabase.h"
#include "StandingOrder.h"
#include "Storage.h"

namespace game {

class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::string& path);
    void Transact(const std::function<void(StorageTransaction&)>& work) override;

private:
    std::mutex mutex_;
    SqliteDatabase db_;
    StandingOrder standings_;
};

}  // namespace game
