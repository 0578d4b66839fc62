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
    if (value >= 1) return value;
    Kept(key);
    return builtIn;
}

std::vector<int> ConfigValueGuard::Pair(const net::Json& object, std::string_view key, const std::vector<int>& builtIn) {
    const net::Json* member = net::LenientJson::Find(object, key);
    bool wellFormed = member && member->is_array() && member->size() == 2 &&
                      std::all_of(member->begin(), member->end(),
                                  [](const net::Json& e) { return net::LenientJson::NumberOf(e).has_value(); });
    if (!wellFormed) {
        Kept(key);
        return builtIn;
    }
    return net::LenientJson::IntArray(object, key);
}
