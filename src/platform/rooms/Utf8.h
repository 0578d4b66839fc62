#pragma once
// Checks text for well-formed UTF-8: no stray or missing continuation bytes,
// no overlong forms, no surrogates, nothing past U+10FFFF.

#include <string_view>

namespace rooms {

class Utf8 {
public:
    static bool Valid(std::string_view text);
};

}  // namespace rooms
