#pragma once
// The moves of an online turn as they travel between the devices, and which
// of them a device may apply.
//
//  - Texts: "DiceValue_" and the throw, "Piece_" and the token number,
//    "Finished", "Winner", "TimeOut". Parse reads a throw or token as the
//    whole decimal number after the prefix (no sign, nothing after it);
//    anything else is Kind::Unknown.
//  - Stage: where the seat to move stands in its turn on this device. A
//    throw is taken only while the die waits for it, a token only while the
//    tokens wait for a choice the rules allow (IsLegalChoice: movable and not
//    moved automatically), a time-out only while either waits for a tap.
//  - Admit says whether a move may be applied: the throw 1..6, the token
//    0..3, the stage as above, and the sender the seat to move's (its actor,
//    or for a bot seat the room's current master).

#include <string>

#include "match/rules/Match.h"

namespace rules {

struct TurnMove {
    enum class Kind { Throw, Piece, Finished, Winner, TimeOut, Unknown };
    Kind kind = Kind::Unknown;
    int value = 0;  // the throw or the token number

    static TurnMove Parse(const std::string& text);
    std::string Text() const;
    friend bool operator==(const TurnMove&, const TurnMove&) = default;
};

enum class TurnStage {
    Idle,            // between turns, or the match is over
    AwaitingThrow,   // the die waits for its tap
    Rolling,         // the die rolls
    AwaitingChoice,  // movable tokens wait for a tap
    Moving,          // a token moves
};

// Why a move is refused, or nullptr when it may be applied.
// Whether `move` belongs to a later stage of a turn than `stage`: a device
// that is still ending the previous move (idle or moving) has not come to
// the next throw, and one that still rolls has not come to the choice. Such
// a move is kept and tried again as the turn goes on, since a peer that
// saw the turn go on first may send before this device gets there.
bool Early(TurnStage stage, const TurnMove& move);

// `senderMoves`: the sender plays the seat to move (its actor, or the master for a bot seat).
const char* Refusal(const Match& match, TurnStage stage, int seat, int throwValue, const TurnMove& move,
                    bool senderMoves);

}  // namespace rules
