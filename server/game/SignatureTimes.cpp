#include "SignatureTimes.h"

#include <algorithm>

#include "RequestSignature.h"

namespace game {

bool SignatureTimes::Take(std::int64_t playerId, std::int64_t micros, std::int64_t storedMark,
                          std::int64_t nowMicros) {
    std::lock_guard lock(mutex_);
    // The stored mark counts only at first sight: later marks are this run's own
    // times, which the list itself keeps.
    auto [entry, isNew] = taken_.try_emplace(playerId, Taken{std::max(startMicros_, storedMark + 1), {}});
    Taken& taken = entry->second;
    if (micros < taken.earliestMicros) return false;
    taken.times.erase(taken.times.begin(), taken.times.lower_bound(nowMicros - RequestSignature::kMaxSkewMicros));
    return taken.times.insert(micros).second;
}

}  // namespace game
