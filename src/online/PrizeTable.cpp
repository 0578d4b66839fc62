/*
 * Pays multiples of the entry, with nothing for last place: three seats at 100 give 200, 100, 0.
 */
#include "online/PrizeTable.h"

#include <algorithm>

namespace online {

std::vector<double> Prizes(int seats, double entry) {
    switch (seats) {
        case 2: return {2 * entry, 0};
        case 3: return {2 * entry, entry, 0};
        case 4: return {3 * entry, 2 * entry, entry, 0};
        // max turns a negative count into an empty list instead of a huge size.
        default: return std::vector<double>(std::max(seats, 0), 0.0);
    }
}

}  // namespace online
