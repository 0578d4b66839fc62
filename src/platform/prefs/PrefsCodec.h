#pragma once
// The text form of the preference file. One entry per line:
//   i <key> <decimal int32>
//   s <key> <value>
// between the header line "ludo-prefs 1" and the closing line "end". Keys
// and strings are byte strings: '%', space, control bytes and DEL are written
// as %XX, every other byte (UTF-8 included) as it is, so any content survives
// and the file stays readable. Anything else in the file damages it from
// that line on.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace prefs {

using PrefValue = std::variant<int, std::string>;
using PrefEntries = std::map<std::string, PrefValue>;

struct DecodedPrefs {
    PrefEntries entries;     // every entry before the first damaged line
    bool ourHeader = false;  // the first line is "ludo-prefs 1"
    std::string error;       // empty for a sound text; else what and where
    std::size_t lostLines = 0;  // lines from the damaged one on, the end line not counted
    bool sound() const { return error.empty(); }
};

class PrefsCodec {
public:
    static std::string Encode(const PrefEntries& entries);
    static DecodedPrefs Decode(std::string_view text);
};

}  // namespace prefs
