/*
 * Turns numbers and names into display text, with no state kept between calls; character counting
 * and cutting are left to ui::utf8, so a name is measured in characters, not bytes.
 */
#include "online/OnlineTexts.h"

#include <cmath>
#include <cstdio>

#include "ui/Utf8.h"

namespace online {

std::string CoinText(double amount) {
    // Rounded before the sign is looked at, so -0.4 gives "0" and not "-0".
    const long long whole = std::llround(amount);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string out = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in "12500" at i = 2 three remain, so the comma lands
        // before the 5. The sign is kept out of digits and so cannot shift the groups.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string CountdownText(float secondsLeft) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02ld", std::lrint(secondsLeft));
    return buffer;
}

std::string WinRateText(int wins, int matches) {
    const float rate = matches != 0 ? static_cast<float>(wins) / static_cast<float>(matches) * 100.f : 0.f;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f %%", static_cast<double>(rate));
    return buffer;
}

std::string TrimmedName(const std::string& name, std::size_t limit) {
    // A limit below 2 would wrap the unsigned limit - 2 around to a huge count.
    if (limit < 2 || ui::utf8::CharacterCount(name) <= limit) return name;
    return ui::utf8::Prefix(name, limit - 2) + "...";
}

}  // namespace online
