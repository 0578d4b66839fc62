/*
 * Turns the argument list into a CommandLine in one pass from left to right. Small lambdas fetch
 * and check an option's value, and the first failure ends the parse with `error` describing it. A
 * repeated option overwrites the earlier value, and --help only sets a flag, so a bad argument
 * after it still fails the parse.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {
// Beyond this the run's count of frames would not fit in 64 bits.
constexpr double kMaxSeconds = 1.5e17;
}  // namespace

const char* CommandLine::Usage() {
    return "usage: ludo [options]\n"
           "  --headless          run without a window, on the virtual clock\n"
           "  --seconds N         run N seconds of game time, then exit\n"
           "  --screenshot FILE   write a PNG of the last frame (desktop window)\n"
           "  --data-dir DIR      keep saved data in DIR (default ~/.local/share/ludo)\n"
           "  --settings FILE     read server addresses and similar values from FILE (JSON)\n"
           "  --seed N            seed the random generator\n"
           "  --redraw-always     draw every frame, not only frames that changed (desktop window)\n"
           "  --verbose           log debug messages\n"
           "  --help              show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's own name even after value() advances `i`, which is why the
        // error texts can quote it.
        const std::string& a = args[i];
        // The option's value, or null (with `error` set) when it has none.
        auto value = [&]() -> const std::string* {
            // Steps over the value so the loop doesn't read it as an option. Whatever follows is
            // taken, even text that begins with dashes: "--data-dir --verbose" names a folder
            // "--verbose".
            if (i + 1 < args.size()) return &args[++i];
            error = a + " needs a value";
            return nullptr;
        };
        auto refuse = [&](const char* what, const std::string& v) {
            error = a + " needs " + what + ", not \"" + v + "\"";
        };
        // A number of seconds: at least 0 and few enough that its ticks count
        // in 64 bits.
        auto seconds = [&]() -> std::optional<double> {
            const std::string* v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            const double n = std::strtod(v->c_str(), &end);
            // The empty check is needed because strtod then stops at the terminator with 0, which
            // looks like success. Written as !(n >= 0), the test also refuses NaN; the upper bound
            // refuses infinity, and the sign check catches "-0", which compares equal to 0.
            if (v->empty() || *end != '\0' || !(n >= 0) || (*v)[0] == '-' || !(n <= kMaxSeconds)) {
                refuse("a number of seconds from 0 to 1.5e17", *v);
                return std::nullopt;
            }
            return n;
        };
        // Read digit for digit, so that every 64-bit value comes through exactly.
        auto whole = [&]() -> std::optional<std::uint64_t> {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::uint64_t n = 0;
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // from_chars takes no sign or leading space for an unsigned type and reports overflow
            // through `ec`. For "12x" it stops at the x, so `end` falls short of the text's end
            // and the value is refused.
            if (v->empty() || ec != std::errc() || end != v->data() + v->size()) {
                refuse("a whole number from 0 to 18446744073709551615", *v);
                return std::nullopt;
            }
            return n;
        };
        // A file or folder name; an empty one would silently mean the default.
        auto name = [&](std::string& out, const char* what) {
            const std::string* v = value();
            if (!v) return false;
            if (v->empty()) {
                error = a + " needs " + what + ", not an empty name";
                return false;
            }
            out = *v;
            return true;
        };

        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--redraw-always") {
            cl.redrawAlways = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--seconds") {
            // Tests whether the optional holds a value, not the number itself, so "--seconds 0" is
            // accepted.
            if (!(cl.seconds = seconds())) return std::nullopt;
        } else if (a == "--seed") {
            if (!(cl.seed = whole())) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!name(cl.screenshot, "a file name")) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!name(cl.dataDir, "a folder")) return std::nullopt;
        } else if (a == "--settings") {
            if (!name(cl.settingsFile, "a file name")) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace app
