/*
 * Carries out the reads and writes of one storage transaction with cached prepared statements,
 * turning rows into Player, Referral and leaderboard values and back. BEGIN, COMMIT and ROLLBACK
 * belong to SqliteStorage, so nothing here is final until its work returns. The standings in
 * memory are shared with later transactions: writes that change a player's wins, losses or name
 * must also tell them, since Rank and a cached leaderboard are answered without reading the table.
 */
#include "SqliteTransaction.h"

#include "SqliteDatabase.h"
#include "StandingOrder.h"

namespace game {
namespace {

// ReadPlayer reads these by position: a column added or moved here must be added or moved there
// too.
const std::string kPlayerColumns =
    "id, uid, did, key, name, platform, country, language, login_type, coins, matches, wins, losses, "
    "wins_2p, wins_3p, wins_4p, presence_mode, presence_micros, last_signed_micros, reward_day, reward_collected_on";
// The same order is used by OneReferral when reading and by AddReferral when binding.
const std::string kReferralColumns =
    "player_id, code, referral_count, redeemed, redeemable, is_blocked, applied_code";

}  // namespace

Player SqliteTransaction::ReadPlayer(const SqliteStatement& row) {
    Player p;
    p.id = row.Int(0);
    p.uid = row.Text(1);
    p.did = row.Text(2);
    p.key = row.Text(3);
    p.name = row.Text(4);
    p.platform = row.Text(5);
    p.country = row.Text(6);
    p.language = row.Text(7);
    p.loginType = row.Text(8);
    p.coins = row.Text(9);
    p.statistics = {row.Int(10), row.Int(11), row.Int(12), row.Int(13), row.Int(14), row.Int(15)};
    p.presenceMode = static_cast<int>(row.Int(16));
    p.presenceMicros = row.Int(17);
    p.lastSignedMicros = row.Int(18);
    p.rewardDay = row.Int(19);
    p.rewardCollectedOn = row.Int(20);
    return p;
}

// The column name becomes part of the SQL text, so it must be a fixed name from the code; only the
// value is bound. Each column gets its own cached statement.
std::optional<Player> SqliteTransaction::OnePlayer(const std::string& column, const std::string& value) {
    auto& query = db_.Statement("SELECT " + kPlayerColumns + " FROM players WHERE " + column + " = ?1").Bind(value);
    if (!query.Step()) return std::nullopt;
    return ReadPlayer(query);
}

std::optional<Player> SqliteTransaction::PlayerByUid(const std::string& uid) { return OnePlayer("uid", uid); }
std::optional<Player> SqliteTransaction::PlayerByDid(const std::string& did) { return OnePlayer("did", did); }

// Columns not listed take their schema defaults, so statistics, presence, signed time or reward
// set in `p` are not stored. A uid or did already in use breaks a UNIQUE rule and throws.
std::int64_t SqliteTransaction::AddPlayer(const Player& p) {
    db_.Statement("INSERT INTO players (uid, did, key, name, platform, country, language, login_type, coins) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .Bind(p.uid, p.did, p.key, p.name, p.platform, p.country, p.language, p.loginType, p.coins)
        .Run();
    // Gives the id of the insert just made on this connection; no other insert can come between,
    // as transactions run one at a time.
    auto& query = db_.Statement("SELECT last_insert_rowid()").Bind();
    query.Step();
    const std::int64_t id = query.Int(0);
    standings_.Place(id, 0, 0);  // the statistics start at none
    return id;
}

template <class... Values>
void SqliteTransaction::Update(const Player& player, const std::string& assignments, const Values&... values) {
    // ?1 is the player's id, so assignments must number their values from ?2, in the order they
    // are passed. An unknown id changes no row and raises no error.
    db_.Statement("UPDATE players SET " + assignments + " WHERE id = ?1").Bind(player.id, values...).Run();
}

// Apart, so that a write touches only the index its columns are in.
void SqliteTransaction::SaveProfile(const Player& p) {
    Update(p, "name = ?2, platform = ?3, country = ?4, language = ?5, login_type = ?6, coins = ?7", p.name,
           p.platform, p.country, p.language, p.loginType, p.coins);
    // A new name leaves the rank alone, but leaderboard rows carry names, so the standings must
    // hear of it.
    standings_.Renamed(p.id);
}

void SqliteTransaction::SaveStatistics(const Player& p) {
    const Statistics& s = p.statistics;
    Update(p, "matches = ?2, wins = ?3, losses = ?4, wins_2p = ?5, wins_3p = ?6, wins_4p = ?7", s.matches, s.wins,
           s.losses, s.wins2p, s.wins3p, s.wins4p);
    // Wins and losses decide the order, so the player is placed anew with the values just written.
    standings_.Place(p.id, s.wins, s.losses);
}

void SqliteTransaction::SavePresence(const Player& p) {
    // Mode 0 takes the player out of the partial index players_present, which covers only modes
    // above 0.
    Update(p, "presence_mode = ?2, presence_micros = ?3", p.presenceMode, p.presenceMicros);
}

void SqliteTransaction::SaveReward(const Player& p) {
    Update(p, "reward_day = ?2, reward_collected_on = ?3", p.rewardDay, p.rewardCollectedOn);
}

void SqliteTransaction::SaveSignedTime(const Player& p) { Update(p, "last_signed_micros = ?2", p.lastSignedMicros); }

void SqliteTransaction::SetDetail(std::int64_t playerId, const std::string& name, const std::string& value) {
    // Writes the value whether or not the detail exists: a second call with the same name replaces
    // the first value.
    db_.Statement("INSERT INTO player_details (player_id, name, value) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value")
        .Bind(playerId, name, value)
        .Run();
}

std::optional<std::string> SqliteTransaction::Detail(std::int64_t playerId, const std::string& name) {
    auto& query =
        db_.Statement("SELECT value FROM player_details WHERE player_id = ?1 AND name = ?2").Bind(playerId, name);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void SqliteTransaction::AddResult(std::int64_t playerId, const std::string& matchType, bool won) {
    // One row per player, match type and outcome: the first win inserts a count of 1, the second
    // raises it to 2.
    db_.Statement("INSERT INTO results (player_id, match_type, won, count) VALUES (?1, ?2, ?3, 1) "
                  "ON CONFLICT (player_id, match_type, won) DO UPDATE SET count = count + 1")
        .Bind(playerId, matchType, won ? 1 : 0)
        .Run();
}

std::int64_t SqliteTransaction::ResultCount(std::int64_t playerId, const std::string& matchType, bool won) {
    auto& query = db_.Statement("SELECT count FROM results WHERE player_id = ?1 AND match_type = ?2 AND won = ?3")
                      .Bind(playerId, matchType, won ? 1 : 0);
    // No row means no such result yet, hence 0.
    return query.Step() ? query.Int(0) : 0;
}

std::array<std::int64_t, 4> SqliteTransaction::OnlineCounts(std::int64_t sinceMicros) {
    std::array<std::int64_t, 4> counts{};
    // The condition presence_mode > 0 repeats that of the index players_present, which SQLite
    // needs to see before it can use that index. A presence exactly at `sinceMicros` still counts.
    auto& query = db_.Statement("SELECT presence_mode, COUNT(*) FROM players "
                                "WHERE presence_mode > 0 AND presence_micros >= ?1 GROUP BY presence_mode")
                      .Bind(sinceMicros);
    while (query.Step()) {
        const auto mode = query.Int(0);
        // Mode 3 goes to counts[2]. Modes nobody is in give no row and stay 0; modes above 4 are
        // left out.
        if (mode >= 1 && mode <= 4) counts[static_cast<std::size_t>(mode - 1)] = query.Int(1);
    }
    return counts;
}

std::vector<LeaderboardRow> SqliteTransaction::TopPlayers(int limit) {
    const auto count = static_cast<std::size_t>(limit);
    if (const auto* rows = standings_.CachedTop(count)) return *rows;
    // The order is spelled as in the index players_by_standing, so SQLite can read the first rows
    // from it without sorting; "wins DESC" would not match. Of two players with 5 wins, the one
    // with 2 losses comes before the one with 3, and equal records go by lower id.
    auto& query =
        db_.Statement("SELECT id, uid, name, wins, losses FROM players ORDER BY -wins, losses, id LIMIT ?1").Bind(limit);
    std::vector<LeaderboardRow> rows;
    while (query.Step()) rows.push_back({query.Int(0), query.Text(1), query.Text(2), query.Int(3), query.Int(4)});
    // Kept under the row count, so the next call with the same limit can skip the query.
    standings_.CacheTop(count, rows);
    return rows;
}

std::int64_t SqliteTransaction::Rank(const Player& p) { return standings_.Rank(p.id); }

std::optional<Referral> SqliteTransaction::OneReferral(const std::string& column, const std::string& value) {
    auto& query =
        db_.Statement("SELECT " + kReferralColumns + " FROM referrals WHERE " + column + " = ?1").Bind(value);
    if (!query.Step()) return std::nullopt;
    return Referral{query.Int(0), query.Text(1), query.Int(2), query.Int(3), query.Int(4), query.Int(5) != 0,
                    query.Text(6)};
}

std::optional<Referral> SqliteTransaction::ReferralOf(std::int64_t playerId) {
    // The id is bound as text, but SQLite converts it to a number when comparing it with an
    // INTEGER column, so "42" finds player 42.
    return OneReferral("player_id", std::to_string(playerId));
}

std::optional<Referral> SqliteTransaction::ReferralByCode(const std::string& code) { return OneReferral("code", code); }

void SqliteTransaction::AddReferral(const Referral& r) {
    db_.Statement("INSERT INTO referrals (" + kReferralColumns + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(r.playerId, r.code, r.referralCount, r.redeemed, r.redeemable, r.isBlocked ? 1 : 0, r.appliedCode)
        .Run();
}

void SqliteTransaction::SaveReferral(const Referral& r) {
    // The code is not among the columns set: it stays as AddReferral stored it, even if `r` holds
    // another.
    db_.Statement("UPDATE referrals SET referral_count = ?2, redeemed = ?3, redeemable = ?4, is_blocked = ?5, "
                  "applied_code = ?6 WHERE player_id = ?1")
        .Bind(r.playerId, r.referralCount, r.redeemed, r.redeemable, r.isBlocked ? 1 : 0, r.appliedCode)
        .Run();
}

}  // namespace game
