#pragma once
// The daily-reward streak, by UTC day: the day number is 1 on the first day
// of a streak and one more for each next day collected, up to 5, where it
// stays; a day without a collect starts the streak again at 1. One collect a
// day.

#include <cstdint>

#include "Player.h"

namespace game {

class DailyReward {
public:
    static constexpr std::int64_t kLastDay = 5;

    struct Status {
        bool takenToday = false;
        std::int64_t dayNumber = 1;  // today's day: collected, or to collect
    };

    static Status Of(const Player& player, std::int64_t today);
    // Takes today's reward; false (and nothing changed) when it was taken already.
    static bool Collect(Player& player, std::int64_t today);
};

}  // namespace game
