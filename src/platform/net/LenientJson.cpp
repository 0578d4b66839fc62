/*
 * Reads values out of JSON without throwing on a missing key or an unexpected type. The keyed
 * readers look up the member with Find and pass it to the matching single-value reader, which
 * applies the conversion rules; a missing member gives the type's default. Text that holds a
 * number goes through one strict parser shared by the number readers.
 */
#include "net/LenientJson.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace net {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 may be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<double> ParseNumber(std::string_view text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: " +12 " gives 12, while "12px" gives nothing.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// The last argument turns exceptions off, so bad input yields a discarded value.
Json LenientJson::Parse(std::string_view text) { return Json::parse(text.begin(), text.end(), nullptr, false); }

// The pointer leads into `object` itself, so it is good only while that document lives and the
// member stays in place.
const Json* LenientJson::Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json* LenientJson::Object(const Json& object, std::string_view key) {
    const Json* member = Find(object, key);
    return member && member->is_object() ? member : nullptr;
}

std::optional<double> LenientJson::NumberOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return ParseNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

int LenientJson::IntOf(const Json& value) {
    // Integers skip the conversion to double. Unsigned ones are handled apart, since a huge value
    // would turn negative as int64; 3000000000 becomes INT_MAX.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MAX));
        return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT_MIN, INT_MAX));
    }
    auto number = NumberOf(value);
    if (!number) return 0;
    // Clamped before the cast, because converting a double outside the int range is undefined.
    // "-2.9" becomes -2.
    return static_cast<int>(std::clamp(std::trunc(*number), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool LenientJson::BoolOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return false;
    std::string lower = Lower(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    // Numeric text is not parsed here: the text "0" is true, though the number 0 is false.
    return true;
}

std::string LenientJson::TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return {};
}

int LenientJson::Int(const Json& object, std::string_view key) {
    const Json* member = Find(object, key);
    return member ? IntOf(*member) : 0;
}

double LenientJson::Number(const Json& object, std::string_view key) {
    const Json* member = Find(object, key);
    return member ? NumberOf(*member).value_or(0.0) : 0.0;
}

bool LenientJson::Bool(const Json& object, std::string_view key) {
    const Json* member = Find(object, key);
    return member && BoolOf(*member);
}

std::string LenientJson::Text(const Json& object, std::string_view key) {
    const Json* member = Find(object, key);
    return member ? TextOf(*member) : std::string();
}

std::vector<int> LenientJson::IntArray(const Json& object, std::string_view key) {
    std::vector<int> out;
    const Json* member = Find(object, key);
    if (!member || !member->is_array()) return out;
    out.reserve(member->size());
    // An element that holds no number becomes 0 instead of being skipped, so positions are kept:
    // [1, "2", "x"] gives 1, 2, 0.
    for (const Json& element : *member) out.push_back(IntOf(element));
    return out;
}

std::string LenientJson::Write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace net
