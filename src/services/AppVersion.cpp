/*
 * Parse turns a version text into a list of numbers, and IsNewer compares two such lists position
 * by position; if either text fails to parse, the answer is false.
 */
#include "services/AppVersion.h"

#include <algorithm>
#include <charconv>

std::optional<std::vector<long>> AppVersion::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<long> parts;
    for (;;) {
        auto dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check rejects trailing text such as "2b", and a final dot leaves an empty part,
        // so "1.2." is rejected too.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts;
}

bool AppVersion::IsNewer(std::string_view remote, std::string_view running) {
    auto r = Parse(remote);
    auto c = Parse(running);
    if (!r) return false;
    if (!c) return false;
    std::size_t n = std::max(r->size(), c->size());
    // Without equal lengths the vector comparison would rank {1, 2, 0} above its own prefix {1,
    // 2}.
    r->resize(n, 0);
    c->resize(n, 0);
    return *r > *c;
}
