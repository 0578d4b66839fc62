#pragma once
// A request body: one JSON object whose members are read by type. A body that
// is not a JSON object, a missing member or one of the wrong type is a 400.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class JsonBody {
public:
    explicit JsonBody(const std::string& text);

    bool Has(const std::string& key) const { return value_.contains(key); }
    // The first member, in body order, whose key is one of `keys`; empty when none is.
    std::string FirstKeyOf(std::initializer_list<const char*> keys) const;

    // A string of at most `maxBytes` bytes.
    std::string Text(const std::string& key, std::size_t maxBytes = 128) const;
    // A string that must be one of `allowed`.
    std::string OneOf(const std::string& key, std::initializer_list<const char*> allowed) const;
    // A whole JSON number from `min` to `max`.
    std::int64_t Number(const std::string& key, std::int64_t min, std::int64_t max) const;

private:
    const nlohmann::ordered_json& Member(const std::string& key) const;
    nlohmann::ordered_json value_;
};

}  // namespace game
