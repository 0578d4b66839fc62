#pragma once
// The server's log lines. Clients choose much of what a line holds (names,
// identifiers), so each line is cut to a bounded length.

#include <cstddef>
#include <string>

#include "engine/Log.h"

namespace rooms {

class ServerLog {
public:
    static constexpr std::size_t kMaxLine = 400;

    // `text` cut to kMaxLine bytes at a character boundary, marked when cut.
    static std::string Cut(std::string text);

    template <class... Args>
    static void Info(const Args&... a) {
        if (engine::GetLogLevel() <= engine::LogLevel::Info)
            engine::Log(engine::LogLevel::Info, Cut(engine::Concat(a...)));
    }
    template <class... Args>
    static void Warning(const Args&... a) {
        engine::Log(engine::LogLevel::Warning, Cut(engine::Concat(a...)));
    }
};

}  // namespace rooms
