/*
 * Reads time texts digit by digit into whole microseconds, so no floating-point rounding comes in,
 * and writes day numbers as dates.
 */
#include "UnixTime.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace game {

std::optional<std::int64_t> UnixTime::ParseMicros(std::string_view text) {
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // Twelve digits of seconds keep the result below 10^18 microseconds, well inside 64 bits, so
    // the sums below need no overflow check.
    if (whole.empty() || whole.size() > 12 || fraction.size() > 6) return std::nullopt;
    // A dot needs at least one digit after it: "12." is refused, "12.0" is not.
    if (dot != std::string_view::npos && fraction.empty()) return std::nullopt;
    std::int64_t seconds = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        seconds = seconds * 10 + (c - '0');
    }
    std::int64_t micros = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        // Missing digits count as zeros: "5.25" gives 250000 here and 5250000 in all.
        const char c = i < fraction.size() ? fraction[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        micros = micros * 10 + (c - '0');
    }
    return seconds * kMicrosPerSecond + micros;
}

std::string UnixTime::DateText(std::int64_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace game
