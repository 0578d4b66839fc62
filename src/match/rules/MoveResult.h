#pragma once
// What one committed move, or the removal of a seat, did to the match.

#include "match/rules/SquareRun.h"

namespace rules {

struct MoveResult {
    int seat = -1;
    int piece = -1;        // -1: the throw moved nothing
    bool entered = false;  // left its base onto its start square (walk holds that square)
    SquareRun walk;        // the squares stepped on, the last where it stopped
    int victimSeat = -1;   // the captured token, if any ...
    int victimPiece = -1;
    SquareRun victimWalk;  // ... and its walk back, its base square last
    bool arrivedHome = false;
    bool seatFinished = false;  // that was the seat's fourth token home
    bool bonus = false;         // the same seat throws again
    bool matchOver = false;

    bool captured() const { return victimSeat >= 0; }
};

}  // namespace rules
