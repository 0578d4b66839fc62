#pragma once
// A token bucket: `rate` messages a second sustained, `burst` at once.

#include <algorithm>
#include <cstdint>

namespace rooms {

class RateLimiter {
public:
    RateLimiter(double rate, double burst) : rate_(rate), burst_(burst), tokens_(burst) {}

    bool Allow(std::int64_t nowMs) {
        if (last_ >= 0) tokens_ = std::min(burst_, tokens_ + rate_ * static_cast<double>(nowMs - last_) / 1000.0);
        last_ = nowMs;
        if (tokens_ < 1.0) return false;
        tokens_ -= 1.0;
        return true;
    }

private:
    double rate_;
    double burst_;
    double tokens_;
    std::int64_t last_ = -1;
};

}  // namespace rooms
