#pragma once
// What the request handling needs of its storage. Every request runs in one
// transaction (`Transact`): its work either commits whole, before the reply is
// sent, or (when it throws) leaves nothing behind. SQLite stands behind it
// today; another database can take its place.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Player.h"

namespace game {

class StorageTransaction {
public:
    virtual ~StorageTransaction() = default;

    virtual std::optional<Player> PlayerByUid(const std::string& uid) = 0;
    virtual std::optional<Player> PlayerByDid(const std::string& did) = 0;
    // Stores a new player and gives its id.
    virtual std::int64_t AddPlayer(const Player& player) = 0;
    // Each writes one group of an existing player's fields: the profile (name,
    // platform, country, language, login type, coins), the statistics, the
    // presence report, the daily-reward streak, the last signed request's time.
    virtual void SaveProfile(const Player& player) = 0;
    virtual void SaveStatistics(const Player& player) = 0;
    virtual void SavePresence(const Player& player) = 0;
    virtual void SaveReward(const Player& player) = 0;
    virtual void SaveSignedTime(const Player& player) = 0;

    // A named text the client tells about a player (social details, login status).
    virtual void SetDetail(std::int64_t playerId, const std::string& name, const std::string& value) = 0;
    virtual std::optional<std::string> Detail(std::int64_t playerId, const std::string& name) = 0;

    // Score reports: one count per match type and outcome.
    virtual void AddResult(std::int64_t playerId, const std::string& matchType, bool won) = 0;
    virtual std::int64_t ResultCount(std::int64_t playerId, const std::string& matchType, bool won) = 0;

    // Players whose latest presence report is a start of mode 1..4 made at or
    // after `sinceMicros`, per mode.
    virtual std::array<std::int64_t, 4> OnlineCounts(std::int64_t sinceMicros) = 0;

    // The leaderboard: most wins, then fewest losses, then earliest registration.
    virtual std::vector<LeaderboardRow> TopPlayers(int limit) = 0;
    // 1 + the number of players ordered before `player`.
    virtual std::int64_t Rank(const Player& player) = 0;

    virtual std::optional<Referral> ReferralOf(std::int64_t playerId) = 0;
    virtual std::optional<Referral> ReferralByCode(const std::string& code) = 0;
    virtual void AddReferral(const Referral& referral) = 0;
    virtual void SaveReferral(const Referral& referral) = 0;
};

class Storage {
public:
    virtual ~Storage() = default;
    virtual void Transact(const std::function<void(StorageTransaction&)>& work) = 0;
};

}  // namespace game
