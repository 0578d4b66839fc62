// The SQLite storage: what commits stays across a reopen, a failed
// transaction leaves nothing, and the schema version guards the file.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "SqliteSchema.h"
#include "SqliteStorage.h"
#include "fixtures/ScratchFolder.h"

using namespace game;

namespace {

// Tests the SQLite storage on real files in a scratch folder, moving players in and out through
// Transact. To see what really reached the file, a storage is closed by leaving its scope and the
// file is then opened again, either as a new storage or through plain SQLite calls. The players
// made here differ only by uid, from which did and key are derived.
Player NewPlayer(const std::string& uid) {
    Player p;
    p.uid = uid;
    p.did = "did-" + uid;
    p.key = "key-" + uid;
    // Would break any statement that pasted it into its SQL text, so reading it back unchanged
    // shows that it is handled as data.
    p.name = "Name with 'quotes'; DROP TABLE players; --";
    return p;
}

// Opens a connection of its own, so it is called only when no storage has the file open.
int UserVersion(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    // Has to come before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

TEST(SqliteStorage, KeepsWhatCommittedAndNothingOfAFailedTransaction) {
    fixtures::ScratchFolder folder;
    const std::string path = folder.File("game.sqlite3");
    {
        SqliteStorage storage(path);
        storage.Transact([](StorageTransaction& store) { store.AddPlayer(NewPlayer("kept")); });
        // The exception is thrown after the player was added, and must both undo that and reach
        // the caller.
        EXPECT_THROW(storage.Transact([](StorageTransaction& store) {
                         store.AddPlayer(NewPlayer("lost"));
                         throw std::runtime_error("the request failed half way");
                     }),
                     std::runtime_error);
        // Adds to the player committed above, so the clash is with stored data and not within one
        // transaction.
        EXPECT_THROW(storage.Transact([](StorageTransaction& store) { store.AddPlayer(NewPlayer("kept")); }),
                     std::runtime_error)
            << "a uid is registered once";
    }
    EXPECT_EQ(UserVersion(path), SqliteSchema::LatestVersion());
    SqliteStorage reopened(path);
    reopened.Transact([](StorageTransaction& store) {
        // On failure this leaves only the callback, which is enough to guard the access below.
        ASSERT_TRUE(store.PlayerByUid("kept"));
        EXPECT_EQ(store.PlayerByUid("kept")->name, "Name with 'quotes'; DROP TABLE players; --");
        EXPECT_EQ(store.PlayerByDid("did-kept")->uid, "kept");
        EXPECT_FALSE(store.PlayerByUid("lost"));
    });
}

TEST(SqliteStorage, ASecondOpenerOfTheFileIsRefused) {
    fixtures::ScratchFolder folder;
    SqliteStorage server(folder.File("game.sqlite3"));
    EXPECT_THROW(SqliteStorage{folder.File("game.sqlite3")}, std::runtime_error);
    // The refused opener must leave the first storage able to write.
    server.Transact([](StorageTransaction& store) { store.AddPlayer(NewPlayer("still-served")); });
}

TEST(SqliteStorage, RefusesAFileOfANewerSchema) {
    fixtures::ScratchFolder folder;
    const std::string path = folder.File("game.sqlite3");
    { SqliteStorage storage(path); }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // One above the newest version known, and still so after a later schema change.
    const std::string newer = "PRAGMA user_version = " + std::to_string(SqliteSchema::LatestVersion() + 1);
    sqlite3_exec(db, newer.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_THROW(SqliteStorage{path}, std::runtime_error);
    // The refusal must not set the file back to the older version.
    EXPECT_EQ(UserVersion(path), SqliteSchema::LatestVersion() + 1);
}

}  // namespace
