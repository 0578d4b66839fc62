#include "SignatureTimes.h"

#include "RequestSignature.h"

namespace game {

bool SignatureTimes::Take(std::int64_t playerId, std::int64_t micros, std::int64_t lastMicros,
                          std::int64_t nowMicros) {
    if (micros <= lastMicros && micros <= startMicros_) return false;
    std::lock_guard lock(mutex_);
    std::set<std::int64_t>& times = taken_[playerId];
    times.erase(times.begin(), times.lower_bound(nowMicros - RequestSignature::kMaxSkewMicros));
    return times.insert(micros).second;
}

}  // namespace game
