#pragma once
// The daily-reward requests (status and collect) and the refer-and-earn
// requests (status, apply a friend's code, redeem). The server keeps the
// streak and the referral counts; counts a client states are ignored.

#include <nlohmann/json.hpp>

#include "RequestContext.h"

namespace game {

class EngagementRequests {
public:
    static constexpr std::size_t kCodeLength = 12;
    static constexpr std::int64_t kRedeemStep = 5;

    static nlohmann::ordered_json DailyReward(RequestContext& c);
    static nlohmann::ordered_json InviteCheck(RequestContext& c);

    // 12 characters of A-Z, a-z and 0-9.
    static bool ValidCode(const std::string& code);

private:
    static nlohmann::ordered_json ReferralStatus(RequestContext& c, Player& player);
    static nlohmann::ordered_json ApplyCode(RequestContext& c, Player& player);
    static nlohmann::ordered_json Redeem(RequestContext& c, Player& player);
};

}  // namespace game
