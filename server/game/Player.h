#pragma once
// A registered player as the storage keeps it. "uid" is the device id the
// client names itself by, "did" the server id issued at registration, "key"
// the per-user secret that signs its requests. Players are ordered by `id`,
// which is their registration order.

#include <cstdint>
#include <string>

namespace game {

struct Statistics {
    std::int64_t matches = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t wins2p = 0;
    std::int64_t wins3p = 0;
    std::int64_t wins4p = 0;
};

struct Player {
    std::int64_t id = 0;
    std::string uid;
    std::string did;
    std::string key;
    std::string name;
    std::string platform;
    std::string country;
    std::string language;
    std::string loginType;
    std::string coins = "0";
    Statistics statistics;
    // The latest presence report: the mode of a start report (1 to 4), or 0
    // for a hascount report, and when it came.
    int presenceMode = 0;
    std::int64_t presenceMicros = 0;
    // The latest signed time accepted ahead of the server's clock: the floor of
    // the player's times after a restart (SignatureTimes).
    std::int64_t lastSignedMicros = 0;
    // The daily-reward streak: the day number of the last collect (0: never)
    // and its UTC day (days since 1970-01-01).
    std::int64_t rewardDay = 0;
    std::int64_t rewardCollectedOn = 0;
};

// A player as the leaderboard lists it.
struct LeaderboardRow {
    std::int64_t playerId = 0;
    std::string uid;
    std::string name;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
};

// A player's refer-and-earn record: the own code, the friends who applied it
// (all, redeemed, still redeemable), and the friend's code the player applied.
struct Referral {
    std::int64_t playerId = 0;
    std::string code;
    std::int64_t referralCount = 0;
    std::int64_t redeemed = 0;
    std::int64_t redeemable = 0;
    bool isBlocked = false;  // no request sets it: only an operator, in the database
    std::string appliedCode;  // empty: none applied yet
};

}  // namespace game
