/*
 * Turns the argument list into a set of options, or into nothing plus an error text for the caller
 * to print. Parse goes through the list once, left to right, and stops at the first argument it
 * can't use. When an option is repeated, the later value replaces the earlier one.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace app {
namespace {
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "12x" leaves end on the x and is
    // refused. An empty text also ends on the terminator, with 0 as its result, hence the separate
    // check. Negative numbers and NaN fail the last comparison.
    return !text.empty() && end && *end == '\0' && out >= 0;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: ludo [options]\n"
           "  --headless          run without a window, on the virtual clock\n"
           "  --seconds N         run N seconds of game time, then exit\n"
           "  --screenshot FILE   write a PNG of the last frame (desktop window)\n"
           "  --data-dir DIR      keep saved data in DIR (default ~/.local/share/ludo)\n"
           "  --settings FILE     read server addresses and similar values from FILE (JSON)\n"
           "  --seed N            seed the random generator\n"
           "  --verbose           log debug messages\n"
           "  --help              show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so the value isn't read again as an option. The next
        // argument is taken whatever it looks like: "--seed --verbose" yields the text
        // "--verbose", which ParseNumber then refuses.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--seconds") {
            double n;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n)) {
                error = "--seconds needs a number of seconds, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seconds = n;
        } else if (a == "--seed") {
            double n;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n)) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(cl.settingsFile)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace app
