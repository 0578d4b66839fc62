#pragma once
// How the online screens write their numbers and names.

#include <cstddef>
#include <string>

namespace online {

// A coin amount, whole, with a comma between groups of three digits ("12,500"; "0").
std::string CoinText(double amount);
// Seconds left of the search, rounded half to even (the default rounding), at least two digits ("07").
std::string CountdownText(float secondsLeft);
// Wins over matches as a percentage with two decimals and " %"; "0.00 %" without matches.
std::string WinRateText(int wins, int matches);
// A name longer than `limit` characters: its first limit - 2 and "...".
std::string TrimmedName(const std::string& name, std::size_t limit);

}  // namespace online
