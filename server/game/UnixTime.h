#pragma once
// Unix time texts: seconds with an optional fraction of up to six digits
// ("1767000000", "1767000000.25"), as request times and the test clock write
// them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

class UnixTime {
public:
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    static constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

    // Empty for anything else (signs, blanks, exponents, more digits).
    static std::optional<std::int64_t> ParseMicros(std::string_view text);
    // The UTC day number (days since 1970-01-01) and its "YYYY-MM-DD" text.
    static std::int64_t Day(std::int64_t micros) { return micros / kMicrosPerDay; }
    static std::string DateText(std::int64_t day);
};

}  // namespace game
