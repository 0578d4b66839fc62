/*
 * Reads the file anew on each call and falls back on the last parsed time, which starts as the
 * system time at construction.
 */
#include "FileClock.h"

#include <fstream>
#include <sstream>

#include "SystemClock.h"
#include "UnixTime.h"
#include "engine/Log.h"

namespace game {

FileClock::FileClock(std::string path) : path_(std::move(path)), last_(SystemClock().NowMicros()) {}

std::int64_t FileClock::NowMicros() const {
    std::ifstream in(path_);
    std::string text;
    in >> text;
    if (auto micros = UnixTime::ParseMicros(text)) {
        // Written from a const method, hence the mutable atomic.
        last_ = *micros;
        return *micros;
    }
    engine::LogWarning("test clock: ", path_, " holds no Unix time; keeping the last one");
    return last_;
}

}  // namespace game
