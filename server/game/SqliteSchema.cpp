/*
 * Brings a database file up to the newest layout by running the SQL scripts it lacks. The file's
 * user_version counts the scripts already applied, so it is also the index of the next one: a new
 * file reads 0 and gets them all, while with two scripts a file at 1 runs only kMigrations[1] and
 * ends at 2. Appending a script raises LatestVersion by itself.
 */
#include "SqliteSchema.h"

#include <array>
#include <stdexcept>
#include <string>

#include "SqliteDatabase.h"

namespace game {
namespace {

// Migration i takes version i to version i + 1. Never edit one that has
// shipped; add the next.
constexpr std::array kMigrations = {
    R"sql(
    CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid TEXT NOT NULL UNIQUE,
        did TEXT NOT NULL UNIQUE,
        key TEXT NOT NULL,
        name TEXT NOT NULL,
        platform TEXT NOT NULL,
        country TEXT NOT NULL,
        language TEXT NOT NULL,
        login_type TEXT NOT NULL,
        coins TEXT NOT NULL,
        matches INTEGER NOT NULL DEFAULT 0,
        wins INTEGER NOT NULL DEFAULT 0,
        losses INTEGER NOT NULL DEFAULT 0,
        wins_2p INTEGER NOT NULL DEFAULT 0,
        wins_3p INTEGER NOT NULL DEFAULT 0,
        wins_4p INTEGER NOT NULL DEFAULT 0,
        presence_mode INTEGER NOT NULL DEFAULT 0,
        presence_micros INTEGER NOT NULL DEFAULT 0,
        last_signed_micros INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX players_by_standing ON players (-wins, losses, id);
    CREATE INDEX players_present ON players (presence_micros) WHERE presence_mode > 0;
    CREATE TABLE player_details (
        player_id INTEGER NOT NULL REFERENCES players (id),
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player_id, name)
    ) WITHOUT ROWID;
    CREATE TABLE results (
        player_id INTEGER NOT NULL REFERENCES players (id),
        match_type TEXT NOT NULL,
        won INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (player_id, match_type, won)
    ) WITHOUT ROWID;
    )sql",
    R"sql(
    ALTER TABLE players ADD COLUMN reward_day INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN reward_collected_on INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE referrals (
        player_id INTEGER PRIMARY KEY REFERENCES players (id),
        code TEXT NOT NULL UNIQUE,
        referral_count INTEGER NOT NULL DEFAULT 0,
        redeemed INTEGER NOT NULL DEFAULT 0,
        redeemable INTEGER NOT NULL DEFAULT 0,
        is_blocked INTEGER NOT NULL DEFAULT 0,
        applied_code TEXT NOT NULL DEFAULT ''
    );
    )sql",
};

int CurrentVersion(SqliteDatabase& db) {
    auto& statement = db.Statement("PRAGMA user_version");
    statement.Bind();
    const int version = statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
    // Binding again resets the statement, so that it is not left on its row with a read still open
    // when the migrations begin.
    statement.Bind();
    return version;
}

}  // namespace

int SqliteSchema::LatestVersion() { return static_cast<int>(kMigrations.size()); }

void SqliteSchema::Migrate(SqliteDatabase& db) {
    int version = CurrentVersion(db);
    // Checked before any migration runs. A file already at the latest version passes and skips the
    // loop.
    if (version > LatestVersion())
        throw std::runtime_error("the database has schema version " + std::to_string(version) +
                                 ", newer than this server's " + std::to_string(LatestVersion()));
    for (; version < LatestVersion(); ++version) {
        db.Execute("BEGIN IMMEDIATE");
        try {
            // Execute runs every statement of the script; a prepared statement would hold only the
            // first.
            db.Execute(kMigrations[static_cast<std::size_t>(version)]);
            db.Execute("PRAGMA user_version = " + std::to_string(version + 1));
            db.Execute("COMMIT");
        } catch (...) {
            // Undoes only the failing step. If the second script fails on a new file, the first
            // stays committed and the next start resumes from version 1.
            db.Execute("ROLLBACK");
            throw;
        }
    }
}

}  // namespace game
