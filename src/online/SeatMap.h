#pragma once
// The seat tables of an online table: translations between the seat index t
// (0 = this device), the actor number, the popup number (board position 1..4
// as this device shows it, 1 = this device) and the list index of a record in
// the roster. The table is its actor list, seat order ascending; this device's
// actor number is passed to every call, as it is read from the rooms client.
// The roster holds this device's record first, then the others in the order
// of the actor list.
//
// Positions: four seats use 1..4; two seats 1 and 3; three seats leave out
// the position after the last seat counted from this device (4 for the first
// actor, 3 for the second, 2 for the third). Every translation gives its
// out-of-range value (-1; 0 for PhotonIdByPopup) for an actor, seat or
// position outside the table, and for a table that is not 2..4 seats or does
// not hold `me`.

#include <vector>

namespace online {

class SeatMap {
public:
    SeatMap() = default;
    explicit SeatMap(std::vector<int> actors) : actors_(std::move(actors)) {}

    int size() const { return static_cast<int>(actors_.size()); }
    const std::vector<int>& actors() const { return actors_; }

    int PhotonIdByTurn(int me, int turn) const;
    int TurnIdByPhotonId(int me, int actor) const;
    int PopupIndexByPhotonId(int me, int actor) const;
    int PhotonIdByPopup(int me, int popup) const;
    int ListIdByPopup(int me, int popup) const;
    int ListIdByPhotonId(int me, int actor) const;
    // Zero-based empty position of a three-seat table, else -1.
    int SkippablePosition(int me) const;

private:
    // Position of `actor` in the actor list, or -1.
    int IndexOf(int actor) const;
    // The position of `me`, or -1 when the table is not usable.
    int Own(int me) const;

    std::vector<int> actors_;
};

}  // namespace online
