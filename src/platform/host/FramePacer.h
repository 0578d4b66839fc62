#pragma once
// Keeps a real-time loop at the engine's fixed step: Wait() sleeps until the
// next step is due. A loop that falls behind does not try to catch up.

#include <chrono>

namespace host {

class FramePacer {
public:
    FramePacer();
    void Wait();

private:
    std::chrono::steady_clock::duration step_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace host
