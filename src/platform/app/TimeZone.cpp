/*
 * Finds the zone's standard abbreviation, such as "IST", by reading the POSIX rule at the end of a
 * zone file or in the TZ text itself. A given TZ value is resolved on its own; only a null one
 * leads to the system's files. Each step returns nothing on failure, so the caller can try the
 * next source and finally settle on "UTC".
 */
#include "app/TimeZone.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace app {
namespace {

// The standard name at the start of a POSIX rule: "IST-5:30" or "<+04>-4".
std::optional<std::string> RuleName(std::string_view rule) {
    if (!rule.empty() && rule.front() == '<') {
        std::size_t close = rule.find('>');
        // A name needs three characters between the brackets: in "<+04>-4" the closing one is at
        // index 4, the smallest accepted.
        if (close == std::string_view::npos || close < 4) return std::nullopt;
        std::string_view name = rule.substr(1, close - 1);
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-') return std::nullopt;
        return std::string(name);
    }
    std::size_t length = 0;
    while (length < rule.size() && std::isalpha(static_cast<unsigned char>(rule[length]))) ++length;
    if (length < 3) return std::nullopt;
    return std::string(rule.substr(0, length));
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Zone files of version 2 and later end with "\n<POSIX rule>\n".
std::optional<std::string> ZoneFileName(const std::string& path) {
    auto data = ReadFile(path);
    // Byte 4 is the version; the size check comes before it is read.
    if (!data || data->compare(0, 4, "TZif") != 0 || data->size() < 6 || (*data)[4] < '2' ||
        data->back() != '\n')
        return std::nullopt;
    // Starts before the final newline to find the one that opens the rule. The length below then
    // leaves out both newlines.
    std::size_t start = data->rfind('\n', data->size() - 2);
    if (start == std::string::npos) return std::nullopt;
    return RuleName(std::string_view(*data).substr(start + 1, data->size() - start - 2));
}

// Keeps the joined path beneath the zoneinfo folder: no absolute names and no "..".
bool SafeZoneName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/';
}

std::optional<std::string> FromTz(std::string_view tz, const TimeZone::Sources& sources) {
    if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    if (tz.empty()) return std::nullopt;
    if (tz.front() == '/') return ZoneFileName(std::string(tz));
    // The zone file goes first, since a zone name such as "Asia/Kolkata" also begins with letters
    // that RuleName would accept. "IST-5:30" normally names no file and is read as a rule.
    if (SafeZoneName(tz))
        if (auto name = ZoneFileName(sources.zoneinfoDir + "/" + std::string(tz))) return name;
    return RuleName(tz);
}

std::optional<std::string> FromSystem(const TimeZone::Sources& sources) {
    if (auto name = ZoneFileName(sources.localtimeFile)) return name;
    auto zone = ReadFile(sources.timezoneFile);
    if (!zone) return std::nullopt;
    // The file holds a zone name that usually ends in a newline, which would spoil the path.
    std::string_view trimmed(*zone);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.remove_suffix(1);
    if (!SafeZoneName(trimmed)) return std::nullopt;
    return ZoneFileName(sources.zoneinfoDir + "/" + std::string(trimmed));
}

}  // namespace

std::string TimeZone::StandardName(const char* tz, const Sources& sources) {
    // An empty but non-null `tz` gives "UTC" without consulting the system's files.
    auto name = tz ? FromTz(tz, sources) : FromSystem(sources);
    return name ? *name : "UTC";
}

}  // namespace app
