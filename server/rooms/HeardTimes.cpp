/*
 * Hands out slots in lazily made chunks, reusing returned ones first, and marks free slots with a
 * value the time-out scan skips.
 */
#include "HeardTimes.h"

#include <stdexcept>

namespace rooms {

std::size_t HeardTimes::Take(std::int64_t now) {
    std::size_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = used_++;
        std::size_t c = slot / kChunk;
        // 4096 chunks of 1024 slots allow 4194304 sessions at once.
        if (c >= chunks_.size()) throw std::length_error("too many sessions");
        if (!chunks_[c]) {
            chunks_[c] = std::make_unique<Chunk>();
            // Marks the whole chunk free first, or the scan would report slots nobody has taken.
            for (auto& t : *chunks_[c]) t.store(kFree, std::memory_order_relaxed);
        }
    }
    Heard(slot, now);
    return slot;
}

void HeardTimes::Give(std::size_t slot) {
    At(slot).store(kFree, std::memory_order_relaxed);
    free_.push_back(slot);
}

}  // namespace rooms
