/*
 * Accepts the text only as a whole: "12a", "+3", an empty text and a number too large for int all
 * give no value.
 */
#include "frontend/TextNumber.h"

#include <charconv>

std::optional<int> TextNumber::Parse(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}
