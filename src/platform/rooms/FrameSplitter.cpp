/*
 * Manages the buffer behind Take: Space() offers the free tail, and Consumed() moves an unfinished
 * frame to the front.
 */
#include "rooms/FrameSplitter.h"

#include <algorithm>

namespace rooms {

std::span<std::uint8_t> FrameSplitter::Space() {
    // With 1600 of 2048 bytes used, 448 are free, under 512, so the buffer doubles to 4096.
    if (buffer_.size() - used_ < kMinRead && buffer_.size() < kMaxBuffer)
        buffer_.resize(std::min(buffer_.size() * 2, kMaxBuffer));
    return {buffer_.data() + used_, buffer_.size() - used_};
}

bool FrameSplitter::Acceptable(std::uint32_t length, std::string& why) {
    if (length == 0) why = "empty frame";
    else if (length > kMaxFrame) why = "frame of " + std::to_string(length) + " bytes over the size limit";
    else return true;
    return false;
}

bool FrameSplitter::Break() {
    broken_ = true;
    used_ = 0;
    // At 512 bytes, with used_ reset by each Take, Space() has no need to grow it.
    std::vector<std::uint8_t>(kMinRead).swap(buffer_);  // to read into and drop
    return false;
}

void FrameSplitter::Consumed(std::size_t pos) {
    std::size_t left = used_ - pos;
    // At most 1024 bytes stay, so at least 1024 are free in the small buffer.
    if (buffer_.size() > kInitial && left <= kInitial / 2) {
        // A large frame has gone: give its memory back.
        std::vector<std::uint8_t> small(kInitial);
        std::copy_n(buffer_.begin() + static_cast<long>(pos), left, small.begin());
        buffer_.swap(small);
    } else if (pos > 0) {
        std::copy(buffer_.begin() + static_cast<long>(pos), buffer_.begin() + static_cast<long>(used_), buffer_.begin());
    }
    used_ = left;
}

}  // namespace rooms
