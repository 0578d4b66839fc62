#include "app/CommandLine.h"

#include <cstdlib>

namespace app {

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
        // The option's value, or null (with `error` set) when it has none.
        auto value = [&]() -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            error = a + " needs a value";
            return nullptr;
        };
        // A number of at least 0 (whole with `whole`).
        auto number = [&](bool whole) -> std::optional<double> {
            const std::string* v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            double n = whole ? static_cast<double>(std::strtoull(v->c_str(), &end, 10)) : std::strtod(v->c_str(), &end);
            if (v->empty() || *end != '\0' || !(n >= 0) || (*v)[0] == '-') {
                error = a + " needs " + (whole ? "a whole number" : "a number") + ", not \"" + *v + "\"";
                return std::nullopt;
            }
            return n;
        };
        auto text = [&](std::string& out) {
            const std::string* v = value();
            if (v) out = *v;
            return v != nullptr;
        };

        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--seconds") {
            if (!(cl.seconds = number(false))) return std::nullopt;
        } else if (a == "--seed") {
            auto n = number(true);
            if (!n) return std::nullopt;
            cl.seed = static_cast<std::uint64_t>(*n);
        } else if (a == "--screenshot" || a == "--data-dir" || a == "--settings") {
            std::string& out = a == "--screenshot" ? cl.screenshot : a == "--data-dir" ? cl.dataDir : cl.settingsFile;
            if (!text(out)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace app
