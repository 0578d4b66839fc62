#pragma once
// The reading rules of remote documents and server replies: a missing key
// reads as 0, false or the empty text; a boolean is true for a JSON true or
// the text "true" in any letter case, false for "false" in any letter case,
// true for any other non-empty text, false when missing or empty, and a number
// reads as true when not 0; numbers come from JSON numbers or numeric texts;
// whole numbers are truncated toward zero and clamped to the int range.
//
// Documents keep their key order (ordered_json), so a body built here and
// written with Write goes out with its keys in the order they were set.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace net {

using Json = nlohmann::ordered_json;

class LenientJson {
public:
    // The document, or a discarded value (is_discarded()) when it is not JSON.
    static Json Parse(std::string_view text);

    // The member, or null when `object` is not an object or lacks it.
    static const Json* Find(const Json& object, std::string_view key);
    // `object[key]` when it is an object, else null.
    static const Json* Object(const Json& object, std::string_view key);

    static int Int(const Json& object, std::string_view key);
    static double Number(const Json& object, std::string_view key);
    static bool Bool(const Json& object, std::string_view key);
    static std::string Text(const Json& object, std::string_view key);
    // The elements read as whole numbers; empty when missing or not an array.
    static std::vector<int> IntArray(const Json& object, std::string_view key);

    // One value by the same rules; nullopt when it holds no number.
    static std::optional<double> NumberOf(const Json& value);
    static int IntOf(const Json& value);
    static bool BoolOf(const Json& value);
    static std::string TextOf(const Json& value);

    // Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string Write(const Json& value);
};

}  // namespace net
