/*
 * Translates between seat numberings by finding both players' positions in the actor list and
 * taking their distance. The methods that take `me` go through Own first, which also rules out
 * unusable table sizes, so the modulo and index steps after it work on 2 to 4 seats.
 */
#include "online/SeatMap.h"

#include <algorithm>

namespace online {

namespace {
// In C++ -1 % 4 is -1; this gives 3, so seats before this device wrap round.
int Mod(int a, int n) { return ((a % n) + n) % n; }
}  // namespace

int SeatMap::IndexOf(int actor) const {
    auto it = std::find(actors_.begin(), actors_.end(), actor);
    return it == actors_.end() ? -1 : static_cast<int>(it - actors_.begin());
}

int SeatMap::Own(int me) const {
    if (size() < 2 || size() > 4) return -1;
    return IndexOf(me);
}

int SeatMap::PhotonIdByTurn(int me, int turn) const {
    const int m = Own(me);
    if (m < 0 || turn < 0 || turn >= size()) return -1;
    // With actors {1, 2, 3} and me = 2, turn 2 gives (1 + 2) % 3 = 0, actor 1. TurnIdByPhotonId is
    // the inverse.
    return actors_[(m + turn) % size()];
}

int SeatMap::TurnIdByPhotonId(int me, int actor) const {
    const int m = Own(me);
    const int i = IndexOf(actor);
    if (m < 0 || i < 0) return -1;
    return Mod(i - m, size());
}

int SeatMap::PopupIndexByPhotonId(int me, int actor) const {
    const int m = Own(me);
    const int i = IndexOf(actor);
    if (m < 0 || i < 0) return -1;
    if (size() == 2) return i == m ? 1 : 3;
    // With three seats and m = 1, index 0 gives 4 and index 2 gives 2, leaving 3 empty.
    return Mod(i - m, 4) + 1;  // around the four corners, also with three seats
}

int SeatMap::PhotonIdByPopup(int me, int popup) const {
    const int m = Own(me);
    if (m < 0 || popup < 1 || popup > 4) return 0;
    if (size() == 2) return popup == 1 ? actors_[m] : popup == 3 ? actors_[1 - m] : 0;
    const int index = (m + popup - 1) % 4;
    if (index >= size()) return -1;  // the empty position of three seats
    return actors_[index];
}

int SeatMap::ListIdByPopup(int me, int popup) const {
    if (Own(me) < 0) return -1;
    if (size() == 2) return popup == 1 ? 0 : popup == 3 ? 1 : -1;
    const int actor = PhotonIdByPopup(me, popup);
    // Drops both the 0 and the -1 that PhotonIdByPopup uses for no player.
    return actor > 0 ? ListIdByPhotonId(me, actor) : -1;
}

int SeatMap::ListIdByPhotonId(int me, int actor) const {
    const int m = Own(me);
    const int i = IndexOf(actor);
    if (m < 0 || i < 0) return -1;
    if (i == m) return 0;
    // This device's record moved to the front pushes those before it back by one: with m = 2,
    // indexes 0, 1, 3 become 1, 2, 3.
    return i > m ? i : i + 1;
}

int SeatMap::SkippablePosition(int me) const {
    const int m = Own(me);
    if (size() != 3 || m < 0) return -1;
    // Zero-based, so m = 1 gives 2, which is popup position 3.
    return 3 - m;
}

}  // namespace online
