#pragma once
// Cuts a byte stream into frames and decodes them. The buffer grows only as
// bytes arrive, so a header that announces a large frame costs nothing until
// its body comes, and it goes back to its first size once a large frame has
// been taken. A bad frame (announced length 0 or over kMaxFrame, or a body
// that does not decode) stops the splitter: later bytes are read and dropped.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rooms/Protocol.h"
#include "rooms/WireCodec.h"

namespace rooms {

class FrameSplitter {
public:
    static constexpr std::size_t kInitial = 2048;
    static constexpr std::size_t kMinRead = 512;
    // Room for one whole frame and a read after it.
    static constexpr std::size_t kMaxBuffer = WireCodec::kHeader + kMaxFrame + kMinRead;

    // Where the next read may write; Filled(n) says how much it wrote.
    std::span<std::uint8_t> Space();
    void Filled(std::size_t n) { used_ += n; }

    // Hands every whole frame in the buffer to onMessage(const Message&);
    // false with the reason at the first bad one.
    template <class OnMessage>
    bool Take(OnMessage&& onMessage, std::string& why) {
        if (broken_) {
            used_ = 0;
            return false;
        }
        std::size_t pos = 0;
        while (used_ - pos >= WireCodec::kHeader) {
            std::uint32_t length = WireCodec::BodyLength(buffer_.data() + pos);
            if (!Acceptable(length, why)) return Break();
            std::size_t whole = WireCodec::kHeader + length;
            if (used_ - pos < whole) break;
            if (!WireCodec::DecodeBody(buffer_.data() + pos + WireCodec::kHeader, length, incoming_, why))
                return Break();
            pos += whole;
            onMessage(static_cast<const Message&>(incoming_));
            if (broken_) return false;
        }
        Consumed(pos);
        return true;
    }

    // Space, copy, Take until all of `data` is in: for transports that get bytes in chunks.
    template <class OnMessage>
    bool Feed(const std::uint8_t* data, std::size_t size, OnMessage&& onMessage, std::string& why) {
        while (size > 0) {
            std::span<std::uint8_t> space = Space();
            std::size_t n = std::min(space.size(), size);
            std::copy(data, data + n, space.begin());
            Filled(n);
            data += n;
            size -= n;
            if (!Take(onMessage, why)) return false;
        }
        return true;
    }

    // Drops what is buffered and everything after it.
    void Stop() { Break(); }
    std::size_t capacity() const { return buffer_.capacity(); }

private:
    static bool Acceptable(std::uint32_t length, std::string& why);
    bool Break();
    void Consumed(std::size_t pos);

    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kInitial);
    std::size_t used_ = 0;
    bool broken_ = false;
    Message incoming_;  // reused, so decoding keeps its field storage
};

}  // namespace rooms
