#pragma once
// Version texts as dotted whole numbers ("1.10.2"), compared number by
// number; a missing part counts as 0, so "1.2" and "1.2.0" are the same.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AppVersion {
public:
    // Nothing when the text is empty or not dotted numbers.
    static std::optional<std::vector<long>> Parse(std::string_view text);
    // True only when `remote` is a version and newer than `running`.
    static bool IsNewer(std::string_view remote, std::string_view running);
};
