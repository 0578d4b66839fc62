#pragma once
// Requests a second per client address: `rate` sustained with a burst of
// three seconds' worth, on the server's clock. Buckets of addresses that have
// been quiet long enough to be full again are dropped now and then, so the
// table does not grow without bound.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Clock.h"
#include "RateLimiter.h"

namespace game {

class AddressRateLimiter {
public:
    AddressRateLimiter(double rate, const Clock& clock) : rate_(rate), clock_(clock) {}

    bool Allow(const std::string& address);

private:
    struct Bucket {
        rooms::RateLimiter limiter;
        std::int64_t lastMs;
    };

    double rate_;
    const Clock& clock_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::int64_t latestMs_ = 0;  // never goes back, even when a test clock does
    std::int64_t lastSweepMs_ = 0;
};

}  // namespace game
