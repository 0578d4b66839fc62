#pragma once
// Where the seats of a match sit on the board and the colour each corner shows.

#include <vector>

namespace rules {

// Board corners 1..4 of the seats, seat 0 first: two seats sit at corners 1
// and 3, four at all; three leave out `emptyCorner` (zero-based), or corner 4
// when it is -1. Other counts have no corners.
std::vector<int> SeatCorners(int seats, int emptyCorner);

// The colour index shown at corner 1..4 when this device's player chose colour index `chosen`.
inline int CornerColour(int chosen, int corner) { return (chosen + corner - 1) % 4; }

}  // namespace rules
