/*
 * Runs each piece of work alone in a transaction, so that the rows and the standings in memory
 * change together or not at all.
 */
#include "SqliteStorage.h"

#include "SqliteSchema.h"
#include "SqliteTransaction.h"

namespace game {

SqliteStorage::SqliteStorage(const std::string& path) : db_(path) {
    SqliteSchema::Migrate(db_);
    auto& players = db_.Statement("SELECT id, wins, losses FROM players").Bind();
    while (players.Step()) standings_.Place(players.Int(0), players.Int(1), players.Int(2));
    standings_.Keep();
}

void SqliteStorage::Transact(const std::function<void(StorageTransaction&)>& work) {
    std::lock_guard lock(mutex_);
    // Outside the try: when BEGIN fails, there is nothing to roll back.
    db_.Statement("BEGIN IMMEDIATE").Bind().Run();
    try {
        SqliteTransaction transaction(db_, standings_);
        work(transaction);
        db_.Statement("COMMIT").Bind().Run();
        standings_.Keep();
    } catch (...) {
        // Goes first because ROLLBACK may throw.
        standings_.Undo();
        db_.Execute("ROLLBACK");
        throw;
    }
}

}  // namespace game
