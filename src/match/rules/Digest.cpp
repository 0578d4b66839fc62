/*
 * Feeds the match to the hash one byte at a time, with seats translated from this device's
 * numbering to actor order, so that devices holding the same state get the same value.
 */
#include "match/rules/Digest.h"

namespace rules {

namespace {

class Fnv1a {
public:
    void Add(std::uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 1099511628211ull;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t Digest(const Match& match) {
    const int n = match.seats();
    const int shift = match.ownActor() - 1;
    // For actor 3 of 4 the shift is 2: place 0 is seat (0 - 2 + 4) % 4 = 2, which is actor 1.
    auto seatOf = [&](int place) { return (place - shift + n) % n; };
    auto placeOf = [&](int seat) { return static_cast<std::uint8_t>((seat + shift) % n); };
    Fnv1a hash;
    for (int q = 0; q < n; ++q) {
        const int seat = seatOf(q);
        for (int piece = 0; piece < kPieces; ++piece)
            hash.Add(match.removed(seat) ? 0xFF : static_cast<std::uint8_t>(match.place(seat, piece) + 1));
    }
    hash.Add(placeOf(match.turn()));
    hash.Add(static_cast<std::uint8_t>(match.finishOrder().size()));
    for (int seat : match.finishOrder()) hash.Add(placeOf(seat));
    return hash.value();
}

}  // namespace rules
