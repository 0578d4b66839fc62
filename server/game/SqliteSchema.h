#pragma once
// The database layout and its history: the schema version is SQLite's
// user_version, and each migration takes the file one version further in its
// own transaction. A file from a newer server is refused, not changed.

namespace game {

class SqliteDatabase;

class SqliteSchema {
public:
    static void Migrate(SqliteDatabase& db);
    static int LatestVersion();
};

}  // namespace game
