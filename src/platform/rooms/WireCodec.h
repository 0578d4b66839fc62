#pragma once
// The byte form of messages: a frame is a uint32 big-endian length, a uint8
// message type and the fields as tagged values. Decoding never trusts the
// input: every length is checked against what is left and against the limits,
// and strings and map keys must be well-formed UTF-8 (byte arrays are not
// looked at).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/Protocol.h"

namespace rooms {

class WireCodec {
public:
    static constexpr std::size_t kHeader = 4;

    // The whole frame, length prefix included.
    static std::vector<std::uint8_t> EncodeFrame(const Message& m);
    static void AppendFrame(const Message& m, std::vector<std::uint8_t>& out);

    // The body length announced by a frame header.
    static std::uint32_t BodyLength(const std::uint8_t* header);

    // Decodes a frame body (type and fields); false with the reason when it is
    // malformed, of an unknown type, or does not fit its type's schema.
    static bool DecodeBody(const std::uint8_t* data, std::size_t size, Message& out, std::string& why);

    // Bytes a value takes on the wire.
    static std::size_t EncodedSize(const Value& v);
};

}  // namespace rooms
