#pragma once
// Keeps a real-time loop at the engine's fixed step: Wait() sleeps until the
// next step is due. A loop that falls behind does not try to catch up.
// WaitSteps() sleeps up to several steps, or until something wakes it, and
// says how many steps have come by then.

#include <chrono>
#include <cstdint>
#include <functional>

namespace host {

class FramePacer {
public:
    FramePacer();
    void Wait();
    // Sleeps through `waitFor` until `steps` steps are due or it returns
    // early (an event came); the steps due by then, 1 to `steps`.
    std::int64_t WaitSteps(std::int64_t steps,
                           const std::function<void(std::chrono::steady_clock::duration)>& waitFor);

private:
    std::chrono::steady_clock::duration step_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace host
