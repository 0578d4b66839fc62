/*
 * Formats log messages and writes them to stderr, with an optional capture per thread. A message
 * first reaches the innermost LogCapture of its thread, then passes the quiet flag and the minimum
 * level before it is printed under a mutex shared by the threads.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::atomic<LogLevel> minimumLevel{LogLevel::Info};
thread_local LogCapture* capture = nullptr;
std::mutex stderrMutex;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void SetLogLevel(LogLevel level) { minimumLevel = level; }
LogLevel GetLogLevel() { return minimumLevel; }

void Log(LogLevel level, const std::string& text) {
    std::string line = std::string("[") + LevelName(level) + "] " + text;
    bool quiet = false;
    // Recording comes before the level check, so a capture also sees messages below the minimum
    // level.
    if (capture) {
        capture->lines_.push_back(line);
        quiet = capture->quiet_;
    }
    if (quiet || level < minimumLevel) return;
    std::lock_guard lock(stderrMutex);
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Captures nest through previous_, so they must be destroyed in reverse order of creation, on the
// thread that created them.
LogCapture::LogCapture(bool quiet) : quiet_(quiet), previous_(capture) { capture = this; }
LogCapture::~LogCapture() { capture = previous_; }

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
