/*
 * Parses a request body once and then hands out its members, checked for type and range. The typed
 * readers go through Member, so every refusal, from bad JSON to a number out of range, leaves as a
 * RequestError with status 400.
 */
#include "JsonBody.h"

#include "RequestError.h"

namespace game {

// The last argument turns parse exceptions off; bad text gives a discarded value instead, which is
// tested below.
JsonBody::JsonBody(const std::string& text) : value_(nlohmann::ordered_json::parse(text, nullptr, false)) {
    if (value_.is_discarded() || !value_.is_object()) throw RequestError(400, "the body is not a JSON object");
}

std::string JsonBody::FirstKeyOf(std::initializer_list<const char*> keys) const {
    // The body is the outer loop, so its order decides and not that of `keys`; this relies on
    // ordered_json keeping members as they came.
    for (const auto& [key, value] : value_.items())
        for (const char* wanted : keys)
            if (key == wanted) return key;
    return "";
}

const nlohmann::ordered_json& JsonBody::Member(const std::string& key) const {
    auto it = value_.find(key);
    if (it == value_.end()) throw RequestError(400, "missing member \"" + key + "\"");
    return *it;
}

std::string JsonBody::Text(const std::string& key, std::size_t maxBytes) const {
    const auto& member = Member(key);
    if (!member.is_string()) throw RequestError(400, "\"" + key + "\" must be a string");
    auto text = member.get<std::string>();
    // Counts UTF-8 bytes, not characters: "é" takes 2.
    if (text.size() > maxBytes)
        throw RequestError(400, "\"" + key + "\" is longer than " + std::to_string(maxBytes) + " bytes");
    return text;
}

std::string JsonBody::OneOf(const std::string& key, std::initializer_list<const char*> allowed) const {
    auto text = Text(key);
    for (const char* a : allowed)
        if (text == a) return text;
    throw RequestError(400, "\"" + key + "\" has an unknown value");
}

std::int64_t JsonBody::Number(const std::string& key, std::int64_t min, std::int64_t max) const {
    const auto& member = Member(key);
    if (!member.is_number_integer()) throw RequestError(400, "\"" + key + "\" must be a whole number");
    // Checked before the conversion, because 18446744073709551615 would turn into -1 as an int64.
    // The cast expects a `max` that is not negative.
    if (member.is_number_unsigned() && member.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        throw RequestError(400, "\"" + key + "\" is out of range");
    const auto number = member.get<std::int64_t>();
    if (number < min || number > max) throw RequestError(400, "\"" + key + "\" is out of range");
    return number;
}

}  // namespace game
