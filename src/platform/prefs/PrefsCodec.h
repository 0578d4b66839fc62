#pragma once
// The text form of the preference file. One entry per line:
//   i <key> <decimal int32>
//   s <key> <value>
// between the header line "ludo-prefs 1" and the closing line "end". Keys
// and strings are byte strings: '%', space, control bytes and DEL are written
// as %XX, every other byte (UTF-8 included) as it is, so any content survives
// and the file stays readable. Anything else in the file makes it corrupt.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace prefs {

using PrefValue = std::variant<int, std::string>;
using PrefEntries = std::map<std::string, PrefValue>;

class PrefsCodec {
public:
    static std::string Encode(const PrefEntries& entries);
    // nullopt for a malformed text; `error` then says what and where.
    static std::optional<PrefEntries> Decode(std::string_view text, std::string& error);
};

}  // namespace prefs
