/*
 * Both waits advance next_, the due time of the last step handed out, by whole steps, and move it
 * to now when the loop falls behind.
 */
#include "host/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/Time.h"

namespace host {

FramePacer::FramePacer()
    : step_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(engine::Time::kStep))),
      next_(std::chrono::steady_clock::now()) {}

std::int64_t FramePacer::WaitSteps(std::int64_t steps,
                                   const std::function<void(std::chrono::steady_clock::duration)>& waitFor) {
    const auto until = next_ + steps * step_;
    auto now = std::chrono::steady_clock::now();
    if (now < until) waitFor(until - now);
    now = std::chrono::steady_clock::now();
    const std::int64_t due = now > next_ ? static_cast<std::int64_t>((now - next_) / step_) : 0;
    // Needs steps >= 1. Woken 10.4 steps into a wait for 30, due is 10 and the 0.4 counts towards
    // the next wait; woken at once, due is 0 but one step is still granted.
    const std::int64_t passed = std::clamp<std::int64_t>(due, 1, steps);
    next_ += passed * step_;
    if (next_ < now - step_) next_ = now;
    return passed;
}

void FramePacer::Wait() {
    next_ += step_;
    const auto now = std::chrono::steady_clock::now();
    if (next_ < now) next_ = now;
    std::this_thread::sleep_until(next_);
}

}  // namespace host
