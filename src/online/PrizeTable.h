#pragma once
// The prize of each finishing place of an online table.

#include <vector>

namespace online {

// One entry per seat for 2..4 seats (entry k: place k + 1) from the entry
// amount; other counts give `seats` zeros.
std::vector<double> Prizes(int seats, double entry);

}  // namespace online
