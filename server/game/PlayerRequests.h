#pragma once
// The requests about a player's account, standing and presence: players
// count and start report, hascount, score, the update-entry kinds (coins,
// statistics, name, language, country, login type), leaderboard, user check
// and registration, logout and social details. Each takes its parsed body in
// a transaction and gives the JSON reply.

#include <nlohmann/json.hpp>

#include "RequestContext.h"

namespace game {

class PlayerRequests {
public:
    static constexpr std::int64_t kPresenceWindowMicros = 30'000'000;
    static constexpr int kLeaderboardRows = 10;

    static nlohmann::ordered_json PlayersCount(RequestContext& c);
    static nlohmann::ordered_json UpdateEntry(RequestContext& c);
    static nlohmann::ordered_json Score(RequestContext& c);
    static nlohmann::ordered_json Leaderboard(RequestContext& c);
    static nlohmann::ordered_json Register(RequestContext& c);
    static nlohmann::ordered_json SocialDetails(RequestContext& c);

private:
    static nlohmann::ordered_json NewPlayer(RequestContext& c, Player player);
};

}  // namespace game
