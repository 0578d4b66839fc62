#pragma once
// A whole number read from the tail of an object's name ("ComP3" gives 3 after
// its prefix): digits only, optionally signed; anything else is no number.

#include <optional>
#include <string_view>

class TextNumber {
public:
    static std::optional<int> Parse(std::string_view text);
};
