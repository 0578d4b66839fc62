#pragma once
// The logger: one line per message on stderr, "[level] text". Tests can
// capture the lines of their thread with LogCapture.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, const std::string& text);

// Messages below this level are dropped (default Info; "--verbose" lowers it).
void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

template <class... Args>
std::string Concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <class... Args> void LogDebug(const Args&... a) { Log(LogLevel::Debug, Concat(a...)); }
template <class... Args> void LogInfo(const Args&... a) { Log(LogLevel::Info, Concat(a...)); }
template <class... Args> void LogWarning(const Args&... a) { Log(LogLevel::Warning, Concat(a...)); }
template <class... Args> void LogError(const Args&... a) { Log(LogLevel::Error, Concat(a...)); }

// Records every message logged on this thread while it lives (they still go to
// stderr unless `quiet`).
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log(LogLevel, const std::string&);
    std::vector<std::string> lines_;
    bool quiet_;
    LogCapture* previous_;
};

}  // namespace engine
