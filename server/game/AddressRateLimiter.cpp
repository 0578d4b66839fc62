/*
 * Gives each address its own limiter, made at its first request, and does the sweep, the look-up
 * and the verdict under one mutex.
 */
#include "AddressRateLimiter.h"

#include <algorithm>

namespace game {
namespace {
constexpr double kBurstSeconds = 3;
constexpr std::int64_t kSweepEveryMs = 60'000;
}  // namespace

bool AddressRateLimiter::Allow(const std::string& address) {
    std::lock_guard lock(mutex_);
    latestMs_ = std::max(latestMs_, clock_.NowMicros() / 1000);
    const auto refillMs = static_cast<std::int64_t>(kBurstSeconds * 1000);
    if (latestMs_ - lastSweepMs_ > kSweepEveryMs) {
        // A bucket unused for over 3000 ms has refilled, so a new one made later behaves the same.
        std::erase_if(buckets_, [&](const auto& entry) { return latestMs_ - entry.second.lastMs > refillMs; });
        lastSweepMs_ = latestMs_;
    }
    auto it = buckets_.find(address);
    if (it == buckets_.end())
        it = buckets_.emplace(address, Bucket{rooms::RateLimiter(rate_, rate_ * kBurstSeconds), latestMs_}).first;
    it->second.lastMs = latestMs_;
    return it->second.limiter.Allow(latestMs_);
}

}  // namespace game
