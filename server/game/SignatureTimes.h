#pragma once
// The request times taken from each player since this server started: each
// signed time is taken once. Requests sent together may arrive in any order,
// so a time older than the player's last accepted one is taken too. The list
// lives in memory only, so that a read costs no write; what a restart loses
// of it is made up for by a floor per player: a time before this server's
// start, or at or before the player's stored mark, is refused. Every time
// taken by an earlier run lies before this start, unless it was ahead of that
// run's clock; those, and only those, are stored as the mark
// (`NeedsStoring`) before their request is answered. This holds while the
// server's clock does not go back across a restart. Times outside the
// signature window are refused anyway, so older ones are forgotten. Safe to
// call from many threads.

#include <cstdint>
#include <mutex>
#include <set>
#include <unordered_map>

namespace game {

class SignatureTimes {
public:
    explicit SignatureTimes(std::int64_t startMicros) : startMicros_(startMicros) {}

    // True, and `micros` recorded for the player, when it has not been taken
    // and lies after the player's floor. `storedMark` is the player's mark as
    // stored; it sets the floor when this run first meets the player.
    bool Take(std::int64_t playerId, std::int64_t micros, std::int64_t storedMark, std::int64_t nowMicros);

    // A taken time ahead of the server's clock could be replayed after a
    // restart that comes before the clock reaches it: it must be stored.
    static bool NeedsStoring(std::int64_t micros, std::int64_t nowMicros) { return micros > nowMicros; }

private:
    struct Taken {
        std::int64_t earliestMicros;  // the floor: no time before it is taken
        std::set<std::int64_t> times;
    };

    std::mutex mutex_;
    const std::int64_t startMicros_;
    std::unordered_map<std::int64_t, Taken> taken_;
};

}  // namespace game
