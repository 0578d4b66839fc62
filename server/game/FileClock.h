#pragma once
// A test clock: "now" is the Unix time written in a file (seconds, with an
// optional fraction), read again on every call, so a test moves the server's
// time by rewriting the file. A file that cannot be read or parsed keeps the
// last good time (the start time when there was none) and is logged.

#include <atomic>
#include <string>

#include "Clock.h"

namespace game {

class FileClock : public Clock {
public:
    explicit FileClock(std::string path);
    std::int64_t NowMicros() const override;

private:
    std::string path_;
    mutable std::atomic<std::int64_t> last_;
};

}  // namespace game
