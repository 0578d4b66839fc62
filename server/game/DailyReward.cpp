/*
 * Works out the streak from the stored day number and the day it was last collected; Collect
 * stores what Of computes.
 */
#include "DailyReward.h"

#include <algorithm>

namespace game {

DailyReward::Status DailyReward::Of(const Player& player, std::int64_t today) {
    if (player.rewardDay == 0) return {};
    if (player.rewardCollectedOn == today) return {true, player.rewardDay};
    // Day 3 taken yesterday offers 4 today; day 5 offers 5 again.
    if (player.rewardCollectedOn == today - 1) return {false, std::min(player.rewardDay + 1, kLastDay)};
    return {};
}

bool DailyReward::Collect(Player& player, std::int64_t today) {
    const Status status = Of(player, today);
    if (status.takenToday) return false;
    player.rewardDay = status.dayNumber;
    player.rewardCollectedOn = today;
    return true;
}

}  // namespace game
