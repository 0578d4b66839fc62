#include "host/FramePacer.h"

#include <thread>

#include "engine/Time.h"

namespace host {

FramePacer::FramePacer()
    : step_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(engine::Time::kStep))),
      next_(std::chrono::steady_clock::now()) {}

void FramePacer::Wait() {
    next_ += step_;
    const auto now = std::chrono::steady_clock::now();
    if (next_ < now) next_ = now;
    std::this_thread::sleep_until(next_);
}

}  // namespace host
