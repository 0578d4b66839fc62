/*
 * Each reader checks a member's shape before handing it to the lenient conversion, and otherwise
 * logs a warning and returns the caller's built-in value. Divisor builds on Number, while Pair and
 * List share Numbers and differ only in the length they accept.
 */
#include "services/ConfigValueGuard.h"

#include <algorithm>

#include "engine/Log.h"

namespace {
void Kept(std::string_view key) { engine::LogWarning("configuration: \"", key, "\" is missing or malformed; keeping the built-in value"); }
}  // namespace

int ConfigValueGuard::Number(const net::Json& object, std::string_view key, int builtIn) {
    const net::Json* member = net::LenientJson::Find(object, key);
    if (!member || !net::LenientJson::NumberOf(*member)) {
        Kept(key);
        return builtIn;
    }
    return net::LenientJson::IntOf(*member);
}

int ConfigValueGuard::Divisor(const net::Json& object, std::string_view key, int builtIn) {
    int value = Number(object, key, builtIn);
    // A stored 0 or -3 ends in the built-in value. That value is returned unchecked, so the caller
    // must pass one of at least 1.
    if (value >= 1) return value;
    Kept(key);
    return builtIn;
}

namespace {
// An array of numbers whose length `sizeFits`, else `builtIn`.
template <class SizeFits>
std::vector<int> Numbers(const net::Json& object, std::string_view key, const std::vector<int>& builtIn,
                         SizeFits sizeFits) {
    const net::Json* member = net::LenientJson::Find(object, key);
    // The order matters: the pointer is tested before it is used, and the size is judged only for
    // an array. One element that is not a number rejects the whole array, so built-in and
    // configured entries are not mixed.
    bool wellFormed = member && member->is_array() && sizeFits(member->size()) &&
                      std::all_of(member->begin(), member->end(),
                                  [](const net::Json& e) { return net::LenientJson::NumberOf(e).has_value(); });
    if (!wellFormed) {
        Kept(key);
        return builtIn;
    }
    return net::LenientJson::IntArray(object, key);
}
}  // namespace

std::vector<int> ConfigValueGuard::Pair(const net::Json& object, std::string_view key, const std::vector<int>& builtIn) {
    // One or three numbers give the built-in pair, so callers may read indexes 0 and 1 provided
    // that pair has two entries.
    return Numbers(object, key, builtIn, [](std::size_t n) { return n == 2; });
}

std::vector<int> ConfigValueGuard::List(const net::Json& object, std::string_view key, const std::vector<int>& builtIn) {
    return Numbers(object, key, builtIn, [](std::size_t n) { return n >= 1; });
}
