/*
 * Works out which board corners are occupied for a given number of seats, in ascending order, so
 * that the position in the list is the seat number.
 */
#include "match/rules/SeatCorners.h"

namespace rules {

std::vector<int> SeatCorners(int seats, int emptyCorner) {
    switch (seats) {
        case 2: return {1, 3};
        case 4: return {1, 2, 3, 4};
        case 3: {
            // Turns zero-based into one-based: 0 leaves {2, 3, 4}, while -1 or 7 falls back to
            // dropping corner 4.
            const int empty = emptyCorner >= 0 && emptyCorner <= 3 ? emptyCorner + 1 : 4;
            std::vector<int> corners;
            for (int corner = 1; corner <= 4; ++corner)
                if (corner != empty) corners.push_back(corner);
            return corners;
        }
        default: return {};
    }
}

}  // namespace rules
