#pragma once
// When each session was last heard from, in one dense table: the time-out scan
// reads a few contiguous kilobytes instead of visiting every session. Slots are
// taken and given back under the owner's lock; Heard is safe from any thread.

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace rooms {

class HeardTimes {
public:
    // A slot for a new session, heard at `now`.
    std::size_t Take(std::int64_t now);
    void Give(std::size_t slot);
    void Heard(std::size_t slot, std::int64_t now) { At(slot).store(now, std::memory_order_relaxed); }

    // Calls fn(slot) for every taken slot not heard from for `limitMs` or longer.
    template <class Fn>
    void ForSilent(std::int64_t now, std::int64_t limitMs, Fn fn) const {
        for (std::size_t c = 0; c < chunks_.size() && chunks_[c]; ++c)
            for (std::size_t i = 0; i < kChunk; ++i) {
                std::int64_t heard = (*chunks_[c])[i].load(std::memory_order_relaxed);
                if (heard != kFree && now - heard >= limitMs) fn(c * kChunk + i);
            }
    }

private:
    static constexpr std::size_t kChunk = 1024;
    static constexpr std::int64_t kFree = std::numeric_limits<std::int64_t>::max();
    using Chunk = std::array<std::atomic<std::int64_t>, kChunk>;

    std::atomic<std::int64_t>& At(std::size_t slot) const { return (*chunks_[slot / kChunk])[slot % kChunk]; }

    // Chunks never move once made, so Heard needs no lock.
    std::array<std::unique_ptr<Chunk>, 4096> chunks_;
    std::vector<std::size_t> free_;
    std::size_t used_ = 0;
};

}  // namespace rooms
