#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::optional<double> seconds;  // game time to run, then exit
    std::string screenshot;         // PNG of the last frame (desktop)
    std::string dataDir;
    std::string settingsFile;
    std::optional<std::uint64_t> seed;
    bool redrawAlways = false;      // desktop: draw unchanged frames too
    bool verbose = false;
    bool help = false;

    // Parses argv; on a bad argument returns nothing and sets `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace app
