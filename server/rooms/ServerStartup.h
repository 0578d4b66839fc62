// What both server executables do before they serve: read whole-number
// options and take over the stop signals.
//
// BlockStopSignals must run before any thread starts, so that SIGINT and
// SIGTERM reach only the thread that waits for them with sigwait; it also
// ignores SIGPIPE, so a peer that went away is an error on its socket, not
// the end of the process.
#pragma once

#include <signal.h>

#include <cstdlib>

namespace rooms {

// True when `text` is one whole number in [min, max], stored in `out`.
inline bool ParseNumber(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text && out >= min && out <= max;
}

inline sigset_t BlockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return stopSignals;
}

}  // namespace rooms
