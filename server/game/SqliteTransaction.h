/*
 * Implements the storage interface on one open SQLite database, so callers work with players,
 * results and referrals and see no SQL. The object owns neither the database nor the in-memory
 * leaderboard order, so both must outlive it. It offers no commit or rollback: whoever runs the
 * transaction ends it, and then ends the order's journal to match with `Keep` or `Undo`.
 */
#pragma once
// The storage operations of one transaction, as SQL on an open database, and
// the leaderboard order moved along with the statistics.

#include "Storage.h"

namespace game {

class SqliteDatabase;
class SqliteStatement;
class StandingOrder;

class SqliteTransaction : public StorageTransaction {
public:
    SqliteTransaction(SqliteDatabase& db, StandingOrder& standings) : db_(db), standings_(standings) {}

    std::optional<Player> PlayerByUid(const std::string& uid) override;
    std::optional<Player> PlayerByDid(const std::string& did) override;
    std::int64_t AddPlayer(const Player& player) override;
    void SaveProfile(const Player& player) override;
    void SaveStatistics(const Player& player) override;
    void SavePresence(const Player& player) override;
    void SaveReward(const Player& player) override;
    void SaveSignedTime(const Player& player) override;
    void SetDetail(std::int64_t playerId, const std::string& name, const std::string& value) override;
    std::optional<std::string> Detail(std::int64_t playerId, const std::string& name) override;
    void AddResult(std::int64_t playerId, const std::string& matchType, bool won) override;
    std::int64_t ResultCount(std::int64_t playerId, const std::string& matchType, bool won) override;
    std::array<std::int64_t, 4> OnlineCounts(std::int64_t sinceMicros) override;
    std::vector<LeaderboardRow> TopPlayers(int limit) override;
    std::int64_t Rank(const Player& player) override;
    std::optional<Referral> ReferralOf(std::int64_t playerId) override;
    std::optional<Referral> ReferralByCode(const std::string& code) override;
    void AddReferral(const Referral& referral) override;
    void SaveReferral(const Referral& referral) override;

private:
    // UPDATE players SET <assignments> WHERE id = ?1, the values bound from ?2 on.
    template <class... Values>
    void Update(const Player& player, const std::string& assignments, const Values&... values);
    // SQL can bind a value but not a column name, which is why the two arrive separately; the
    // column has to be a name fixed in the code, not text from a client.
    std::optional<Player> OnePlayer(const std::string& column, const std::string& value);
    // Static: it builds the player from the row alone, without the database or the order.
    static Player ReadPlayer(const SqliteStatement& row);
    std::optional<Referral> OneReferral(const std::string& column, const std::string& value);

    SqliteDatabase& db_;
    StandingOrder& standings_;
};

}  // namespace game
