#include "SqliteStorage.h"

#include "SqliteSchema.h"
#include "SqliteTransaction.h"

namespace game {

SqliteStorage::SqliteStorage(const std::string& path) : db_(path) { SqliteSchema::Migrate(db_); }

void SqliteStorage::Transact(const std::function<void(StorageTransaction&)>& work) {
    std::lock_guard lock(mutex_);
    db_.Statement("BEGIN IMMEDIATE").Bind().Run();
    try {
        SqliteTransaction transaction(db_);
        work(transaction);
        db_.Statement("COMMIT").Bind().Run();
    } catch (...) {
        db_.Execute("ROLLBACK");
        throw;
    }
}

}  // namespace game
