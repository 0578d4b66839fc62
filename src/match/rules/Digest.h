#pragma once
// A digest of what every device of an online table must agree on, to check
// a peer's move against: 64-bit FNV-1a over these bytes, in this order.
//
// Seats are keyed by their place in turn order counted from actor 1: seat s
// of this device is actor ((ownActor - 1 + s) mod n) + 1, so place
// q = 0..n-1 is the seat of actor q + 1.
//  1. For each place q = 0..n-1, for each token 0..3 of its seat: 0 in base,
//     place + 1 (1..57) on its path, 0xFF off the board (the seat removed).
//  2. The place of the seat to move.
//  3. The number of seats in the finish order, then their places in order.
// Left out: the forced-six counters, the throw history and the arrival
// order on a square, which differ by design or after a rebuild.

#include <cstdint>

#include "match/rules/Match.h"

namespace rules {

std::uint64_t Digest(const Match& match);

}  // namespace rules
