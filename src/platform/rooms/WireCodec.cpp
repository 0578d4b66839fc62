/*
 * Encodes messages into length-prefixed frames and decodes frame bodies, with numbers in
 * big-endian order. A frame is a four-byte body length, a type byte, and then the fields as tagged
 * values back to back. Size and PutValue must agree to the byte for each type, because the writers
 * fill a buffer sized beforehand and do not check its end. Decoding goes through Reader, which
 * tests what is left before it reads and keeps the first error; the finished message must then
 * match its schema.
 */
#include "rooms/WireCodec.h"

#include "rooms/Utf8.h"

#include <cstring>
#include <utility>

namespace rooms {
namespace {

// Encoding sizes the frame first and then writes it in place, so a frame costs
// one allocation at most.
std::size_t Size(const Value& v) {
    // Each size includes the tag byte, and variable-length types add a four-byte length or count:
    // the string "abc" takes 1 + 4 + 3 = 8.
    switch (v.type()) {
        case Value::Type::Null: return 1;
        case Value::Type::Bool: return 2;
        case Value::Type::Int32: return 5;
        case Value::Type::Int64:
        case Value::Type::Double: return 9;
        case Value::Type::String: return 5 + v.asString().size();
        case Value::Type::Bytes: return 5 + v.asBytes().size();
        case Value::Type::Array: {
            std::size_t n = 5;
            for (const auto& e : v.asArray()) n += Size(e);
            return n;
        }
        case Value::Type::Map: {
            std::size_t n = 5;
            // Keys are strings without a tag, hence 4 and not 5. A map of "a" to true takes 5 + 4
            // + 1 + 2 = 12 bytes.
            for (const auto& [k, e] : v.asMap()) n += 4 + k.size() + Size(e);
            return n;
        }
    }
    return 1;
}

// Writes the most significant byte first, so 258 becomes 0, 0, 1, 2. Like the other writers it
// returns the position after its output, which lets calls be nested.
std::uint8_t* PutU32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
    return p + 4;
}

std::uint8_t* PutU64(std::uint8_t* p, std::uint64_t v) {
    return PutU32(PutU32(p, static_cast<std::uint32_t>(v >> 32)), static_cast<std::uint32_t>(v));
}

std::uint8_t* PutBytes(std::uint8_t* p, const void* data, std::size_t n) {
    p = PutU32(p, static_cast<std::uint32_t>(n));
    // An empty container's data() may be null, and memcpy must not be given a null pointer even
    // for zero bytes.
    if (n > 0) std::memcpy(p, data, n);
    return p + n;
}

// The tag on the wire is the enumerator's own number, so renumbering Value::Type would change the
// format.
std::uint8_t* PutValue(std::uint8_t* p, const Value& v) {
    *p++ = static_cast<std::uint8_t>(v.type());
    switch (v.type()) {
        case Value::Type::Null: return p;
        case Value::Type::Bool: *p++ = v.asBool() ? 1 : 0; return p;
        case Value::Type::Int32: return PutU32(p, static_cast<std::uint32_t>(v.asInt()));
        case Value::Type::Int64: return PutU64(p, static_cast<std::uint64_t>(v.asInt()));
        case Value::Type::Double: {
            double d = v.asDouble();
            std::uint64_t bits;
            // Copies the bit pattern, which keeps the fraction that a numeric conversion would
            // lose and respects the aliasing rules.
            std::memcpy(&bits, &d, sizeof bits);
            return PutU64(p, bits);
        }
        case Value::Type::String: return PutBytes(p, v.asString().data(), v.asString().size());
        case Value::Type::Bytes: return PutBytes(p, v.asBytes().data(), v.asBytes().size());
        case Value::Type::Array:
            p = PutU32(p, static_cast<std::uint32_t>(v.asArray().size()));
            for (const auto& e : v.asArray()) p = PutValue(p, e);
            return p;
        case Value::Type::Map:
            p = PutU32(p, static_cast<std::uint32_t>(v.asMap().size()));
            for (const auto& [k, e] : v.asMap()) p = PutValue(PutBytes(p, k.data(), k.size()), e);
            return p;
    }
    return p;
}

// A cursor over bytes it does not own, which must outlive it. After a method returns false the
// caller has to stop, since neither the cursor nor an output already written is put back.
class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}

    bool AtEnd() const { return p_ == end_; }
    const std::string& error() const { return error_; }

    bool U8(std::uint8_t& v) {
        if (!Need(1)) return false;
        v = *p_++;
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (!Need(4)) return false;
        v = WireCodec::BodyLength(p_);
        p_ += 4;
        return true;
    }
    bool U64(std::uint64_t& v) {
        std::uint32_t hi, lo;
        if (!U32(hi) || !U32(lo)) return false;
        v = (static_cast<std::uint64_t>(hi) << 32) | lo;
        return true;
    }
    bool Text(std::string& s) {
        std::uint32_t n;
        if (!U32(n)) return false;
        // Length limit and remaining bytes are both tested before assign, so a false length never
        // leads to an allocation.
        if (n > kMaxString) return Fail("string longer than the limit");
        if (!Need(n)) return false;
        s.assign(reinterpret_cast<const char*>(p_), n);
        if (!Utf8::Valid(s)) return Fail("invalid UTF-8 in a string or key");
        p_ += n;
        return true;
    }
    bool Count(std::uint32_t& n) {
        // Every element takes at least one byte, which bounds what a count may claim.
        if (!U32(n)) return false;
        // Runs before ReadValue reserves space for an array: with 10 bytes left, a count of 11 is
        // refused without allocating for it.
        if (n > static_cast<std::size_t>(end_ - p_)) return Fail("element count beyond the frame");
        return true;
    }

    // Calls itself for the elements of arrays and maps. A message field starts at depth 0 and a
    // value at kMaxDepth is still accepted; the check bounds the stack that nested input can use.
    bool ReadValue(Value& out, int depth) {
        if (depth > kMaxDepth) return Fail("values nested too deeply");
        std::uint8_t tag;
        if (!U8(tag)) return false;
        switch (static_cast<Value::Type>(tag)) {
            case Value::Type::Null: out = Value(); return true;
            case Value::Type::Bool: {
                std::uint8_t b;
                if (!U8(b)) return false;
                // Taking only 0 and 1 gives each bool a single encoding.
                if (b > 1) return Fail("bad bool");
                out = Value(b == 1);
                return true;
            }
            case Value::Type::Int32: {
                std::uint32_t v;
                if (!U32(v)) return false;
                out = Value(static_cast<std::int32_t>(v));
                return true;
            }
            case Value::Type::Int64: {
                std::uint64_t v;
                if (!U64(v)) return false;
                out = Value(static_cast<std::int64_t>(v));
                return true;
            }
            case Value::Type::Double: {
                std::uint64_t bits;
                if (!U64(bits)) return false;
                double d;
                std::memcpy(&d, &bits, sizeof d);
                out = Value(d);
                return true;
            }
            case Value::Type::String: {
                std::string s;
                if (!Text(s)) return false;
                out = Value(std::move(s));
                return true;
            }
            case Value::Type::Bytes: {
                std::uint32_t n;
                if (!U32(n)) return false;
                if (!Need(n)) return false;
                out = Value(engine::Bytes(p_, p_ + n));
                p_ += n;
                return true;
            }
            case Value::Type::Array: {
                std::uint32_t n;
                if (!Count(n)) return false;
                ValueArray a;
                a.reserve(n);
                for (std::uint32_t i = 0; i < n; ++i) {
                    a.emplace_back();
                    if (!ReadValue(a.back(), depth + 1)) return false;
                }
                out = Value(std::move(a));
                return true;
            }
            case Value::Type::Map: {
                std::uint32_t n;
                if (!Count(n)) return false;
                ValueMap m;
                for (std::uint32_t i = 0; i < n; ++i) {
                    std::string key;
                    Value v;
                    if (!Text(key) || !ReadValue(v, depth + 1)) return false;
                    // emplace does not replace an existing entry and reports that, so a repeated
                    // key fails the decoding instead of one of the two values being silently lost.
                    if (!m.emplace(std::move(key), std::move(v)).second) return Fail("duplicate map key");
                }
                out = Value(std::move(m));
                return true;
            }
        }
        // The tag was cast without a range check, so a number that matches no case arrives here.
        return Fail("unknown value tag " + std::to_string(tag));
    }

private:
    bool Need(std::size_t n) {
        // Compares with the bytes left, because forming p_ + n for a large n would itself go
        // beyond the buffer.
        if (static_cast<std::size_t>(end_ - p_) < n) return Fail("truncated");
        return true;
    }
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::string error_;
};

}  // namespace

void WireCodec::AppendFrame(const Message& m, std::vector<std::uint8_t>& out) {
    // Starts at 1 for the type byte. The length does not count its own prefix, so a message
    // without fields has a body length of 1.
    std::size_t body = 1;
    for (const auto& f : m.fields) body += Size(f);
    std::size_t start = out.size();
    out.resize(start + kHeader + body);
    // Frames are added behind what `out` already holds. The pointer is taken after the resize,
    // which may have moved the storage.
    std::uint8_t* p = PutU32(out.data() + start, static_cast<std::uint32_t>(body));
    *p++ = static_cast<std::uint8_t>(m.type);
    for (const auto& f : m.fields) p = PutValue(p, f);
}

std::vector<std::uint8_t> WireCodec::EncodeFrame(const Message& m) {
    std::vector<std::uint8_t> out;
    AppendFrame(m, out);
    return out;
}

std::uint32_t WireCodec::BodyLength(const std::uint8_t* h) {
    return (static_cast<std::uint32_t>(h[0]) << 24) | (static_cast<std::uint32_t>(h[1]) << 16) |
           (static_cast<std::uint32_t>(h[2]) << 8) | h[3];
}

bool WireCodec::DecodeBody(const std::uint8_t* data, std::size_t size, Message& out, std::string& why) {
    Reader r(data, size);
    std::uint8_t type;
    if (!r.U8(type)) {
        why = "empty frame";
        return false;
    }
    // The type byte is taken as it is; the message is judged by MatchesSchema once its fields are
    // read.
    out.type = static_cast<MsgType>(type);
    out.fields.clear();
    // No field count is stored. Fields run to the end of the body, so surplus bytes are read as
    // one more value. On failure `out` keeps what was decoded so far.
    while (!r.AtEnd()) {
        out.fields.emplace_back();
        if (!r.ReadValue(out.fields.back(), 0)) {
            why = "malformed value: " + r.error();
            return false;
        }
    }
    return MatchesSchema(out, why);
}

std::size_t WireCodec::EncodedSize(const Value& v) { return Size(v); }

}  // namespace rooms
