/*
 * Checks and copies a peer's map entries in one chain of calls that ends in ok(). Each typed
 * method passes its own type test to Read, which does the lookup and the copy. ok_ carries the
 * first failure through the rest of the chain, so one test at the end covers them all.
 */
#pragma once
// Reads typed entries of a value map received from a peer: a missing key keeps
// the caller's default, a key of the wrong type makes the whole read fail.

#include <cstdint>
#include <string>

#include "rooms/Protocol.h"

namespace rooms {

class MapReader {
public:
    explicit MapReader(const Value& v) : map_(v.asMap()), ok_(v.isMap()) {}

    MapReader& Int(const char* key, std::int32_t& out) { return Read(key, out, &Value::isInt32); }
    // Takes an integer of either width, while Int takes int32 alone.
    MapReader& Int64(const char* key, std::int64_t& out) { return Read(key, out, &Value::isInteger); }
    MapReader& Bool(const char* key, bool& out) { return Read(key, out, &Value::isBool); }
    MapReader& Str(const char* key, std::string& out) { return Read(key, out, &Value::isString); }
    MapReader& Map(const char* key, ValueMap& out) { return Read(key, out, &Value::isMap); }
    MapReader& Array(const char* key, ValueArray& out) { return Read(key, out, &Value::isArray); }

    bool ok() const { return ok_; }

private:
    template <class T>
    MapReader& Read(const char* key, T& out, bool (Value::*fits)() const) {
        auto it = map_.find(key);
        if (!ok_ || it == map_.end()) return *this;
        if (!(it->second.*fits)()) {
            // Entries copied before this stay in the caller's variables, so their values count
            // only once ok() is true.
            ok_ = false;
            return *this;
        }
        const Value& v = it->second;
        if constexpr (std::is_same_v<T, std::int32_t>) out = static_cast<std::int32_t>(v.asInt());
        else if constexpr (std::is_same_v<T, std::int64_t>) out = v.asInt();
        else if constexpr (std::is_same_v<T, bool>) out = v.asBool();
        else if constexpr (std::is_same_v<T, std::string>) out = v.asString();
        else if constexpr (std::is_same_v<T, ValueMap>) out = v.asMap();
        else out = v.asArray();
        return *this;
    }

    // A reference, not a copy: the value given to the constructor must outlive the reader.
    const ValueMap& map_;
    bool ok_;
};

}  // namespace rooms
