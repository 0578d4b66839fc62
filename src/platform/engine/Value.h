/*
 * Holds one dynamically typed value in a variant, with reads that fall back instead of throwing on
 * a type mismatch. Constructors convert implicitly, type() derives the kind from the active
 * alternative, and the typed reads check it before touching the data. Arrays and maps sit behind
 * shared pointers, so copying a nested value does not copy its contents.
 */
#pragma once
// A dynamically typed value: what travels in remote calls, room properties and
// events. Self-contained (no other engine header) so the rooms server can use it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using Bytes = std::vector<std::uint8_t>;

class Value {
public:
    enum class Type : std::uint8_t { Null = 0, Bool, Int32, Int64, Double, String, Bytes, Array, Map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(std::int32_t i) : data_(i) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    // Without this overload a string literal would pick the bool constructor, since pointer to
    // bool is a standard conversion. s must not be null.
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(Bytes b) : data_(std::move(b)) {}
    Value(ValueArray a) : data_(std::make_shared<ValueArray>(std::move(a))) {}
    Value(ValueMap m) : data_(std::make_shared<ValueMap>(std::move(m))) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt32() const { return type() == Type::Int32; }
    bool isInt64() const { return type() == Type::Int64; }
    bool isInteger() const { return isInt32() || isInt64(); }
    bool isDouble() const { return type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isArray() const { return type() == Type::Array; }
    bool isMap() const { return type() == Type::Map; }

    // Typed reads; a value of another type reads as the fallback.
    bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(data_) : fallback; }
    // A double does not convert: Value(3.0).asInt(7) returns 7.
    std::int64_t asInt(std::int64_t fallback = 0) const {
        if (isInt32()) return std::get<std::int32_t>(data_);
        if (isInt64()) return std::get<std::int64_t>(data_);
        return fallback;
    }
    // Integers widen here; beyond 2^53 in magnitude an Int64 may be rounded.
    double asDouble(double fallback = 0) const {
        if (isDouble()) return std::get<double>(data_);
        if (isInteger()) return static_cast<double>(asInt());
        return fallback;
    }
    // The reference points into this Value, or to a shared static when the type differs, so it
    // must not be kept longer than the Value.
    const std::string& asString() const {
        static const std::string empty;
        return isString() ? std::get<std::string>(data_) : empty;
    }
    const Bytes& asBytes() const {
        static const Bytes empty;
        return isBytes() ? std::get<Bytes>(data_) : empty;
    }
    const ValueArray& asArray() const {
        static const ValueArray empty;
        return isArray() ? *std::get<ArrayPtr>(data_) : empty;
    }
    const ValueMap& asMap() const {
        static const ValueMap empty;
        return isMap() ? *std::get<MapPtr>(data_) : empty;
    }

    // Types must match first, so Int32 1 and Int64 1 differ. Arrays and maps compare by content,
    // because the variant's own comparison would compare their pointers.
    friend bool operator==(const Value& a, const Value& b) {
        if (a.type() != b.type()) return false;
        switch (a.type()) {
            case Type::Array: return a.asArray() == b.asArray();
            case Type::Map: return a.asMap() == b.asMap();
            default: return a.data_ == b.data_;
        }
    }

private:
    // Arrays and maps are shared and immutable once built, so copies are cheap.
    using ArrayPtr = std::shared_ptr<const ValueArray>;
    using MapPtr = std::shared_ptr<const ValueMap>;
    // The order must follow Type, since type() casts the index: a string is alternative 5 in both.
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Bytes, ArrayPtr, MapPtr>
        data_;
};

}  // namespace engine
