#pragma once
// The request times taken from each player since this server started: each
// signed time is taken once. Requests sent together may arrive in any order,
// so a time older than the player's last accepted one is taken too, but only
// when it lies after this server's start; a request captured before a
// restart is refused unless it is newer than the last one accepted, as the
// storage keeps it. Times outside the signature window are refused anyway,
// so older ones are forgotten. Safe to call from many threads.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>

namespace game {

class SignatureTimes {
public:
    explicit SignatureTimes(std::int64_t startMicros) : startMicros_(startMicros) {}

    // True, and `micros` recorded for the player, when it has not been taken
    // and is newer than `lastMicros` or after the start.
    bool Take(std::int64_t playerId, std::int64_t micros, std::int64_t lastMicros, std::int64_t nowMicros);

private:
    std::mutex mutex_;
    const std::int64_t startMicros_;
    std::map<std::int64_t, std::set<std::int64_t>> taken_;
};

}  // namespace game
