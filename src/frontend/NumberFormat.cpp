/*
 * Rounds first, then copies the digits of the absolute value behind a separate sign; infinities
 * and NaN give "0".
 */
#include "frontend/NumberFormat.h"

#include <cmath>
#include <cstdlib>

std::string NumberFormat::Grouped(double value) {
    if (!std::isfinite(value)) return "0";
    const long long whole = std::llround(value);
    const std::string digits = std::to_string(std::llabs(whole));
    std::string out = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma precedes a digit when a multiple of three remain: in 25000 that is at i = 2.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
