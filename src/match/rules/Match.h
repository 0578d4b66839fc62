#pragma once
// One match under the rules, with no presentation: the seats and their token
// sets, every token's place (Board.h), the tokens of each square in arrival
// order, the seat to move, the finish order and the dice state. Every
// decision of a match is taken here and committed at once; the board scene
// plays the results back.
//
//  - Seats are 0..seats()-1 in turn order; seat s plays the token set of
//    board corner corner(s) (SeatCorners). turn() is always a seat that plays,
//    except once the match is over, when it stays the last mover.
//  - Draw: the throw of a seat's turn start. Values that would put one of the
//    seat's tokens exactly on another of its own on an unsafe loop square are
//    left out (AllowedThrows gives the rest); `source` gives an index among
//    them (Range(0, count)), or a plain die (Range(1, 7)) when none is left.
//    A typed value 1..6 is kept without drawing; other typed values are
//    ignored. Then the forced-six counter: a seat with every token in base
//    whose counter has reached 7 throws a six and the counter restarts;
//    otherwise the counter counts the draw.
//  - CanMove, MovablePieces: with a six a token in base or one that fits
//    (place + 6 <= 56), otherwise a token out of base that fits.
//    AutomaticPiece: the piece moved without a choice (the only movable one,
//    or the first when all stand on one square), else -1. IsLegalChoice:
//    movable and not automatic.
//  - Apply(seat, throw, piece) commits a move of the seat to move and returns
//    what it did: piece -1 when nothing can move, else a movable piece. It
//    refuses (nullopt, nothing changed) anything else, and every move once
//    the match is over. Capture: on an unsafe square, the first token in
//    arrival order of another seat goes back to its base. Bonus: a six, a
//    capture or a token home, but none for the seat's fourth token home
//    nor for a throw that moves nothing.
//    Finishing: against the computer the first seat home ends the match;
//    otherwise the match ends when one seat is left playing, and the seats
//    not listed and not removed follow in seat order.
//  - PassTurn(seat): the seat to move lets its turn go (a time-out).
//  - RemoveSeat(seat): the seat leaves; its tokens go off the board. A seat
//    that had not finished counts as no longer playing; one seat left ends
//    the match; the turn of a removed seat passes on.
//  - FromScores: a match rebuilt from every seat's four places, the finish
//    order and the seat to move; nullopt when they do not make a match.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "match/rules/Board.h"
#include "match/rules/MoveResult.h"
#include "match/rules/RandomSource.h"

namespace rules {

enum class Mode : std::uint8_t { Computer, PassAndPlay, Online };

// The corners of the seats in turn order: two seats sit at corners 1 and 3,
// four at 1..4, three at 1..3; online, three seats leave empty the corner
// between actors 3 and 1 as this device (actor `ownActor`) sees the table.
// Empty for a table the rules do not know.
std::vector<int> SeatCorners(int seats, Mode mode, int ownActor);

// A token by its seat and its number in the seat's set.
struct TokenRef {
    int seat;
    int piece;
    friend bool operator==(TokenRef, TokenRef) = default;
};

// The tokens standing on one square, in the order they arrived.
class SquareTokens {
public:
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    TokenRef operator[](int i) const { return {ids_[i] / kPieces, ids_[i] % kPieces}; }
    TokenRef front() const { return (*this)[0]; }

    void PushBack(TokenRef token) { ids_[count_++] = static_cast<std::uint8_t>(token.seat * kPieces + token.piece); }
    void Erase(TokenRef token);

private:
    std::array<std::uint8_t, kCorners * kPieces> ids_{};
    std::uint8_t count_ = 0;
};

class Match {
public:
    using Pieces = std::array<int, kPieces>;

    // Every token in its base, seat 0 to move. Throws std::invalid_argument
    // for a table SeatCorners does not know.
    Match(Mode mode, int seats, int ownActor = 1);
    static std::optional<Match> FromScores(Mode mode, int seats, int ownActor, const std::vector<Pieces>& places,
                                           const std::vector<int>& finishOrder, int turn);

    Mode mode() const { return mode_; }
    int seats() const { return seats_; }
    int ownActor() const { return ownActor_; }
    int corner(int seat) const { return corner_[seat]; }
    // The seat playing the set of `corner`, -1 for an empty corner.
    int seatAt(int corner) const;
    int place(int seat, int piece) const { return place_[seat][piece]; }
    bool activated(int seat, int piece) const { return place_[seat][piece] != kInBase; }
    int square(int seat, int piece) const;
    const SquareTokens& tokensOn(int square) const { return squares_[square]; }
    bool removed(int seat) const { return removed_[seat]; }
    bool finished(int seat) const;
    bool SeatPlays(int seat) const { return !removed_[seat] && !finished(seat); }
    int totalPlayers() const { return totalPlayers_; }
    const std::vector<int>& finishOrder() const { return finishOrder_; }
    int turn() const { return turn_; }
    bool over() const { return over_; }
    int forcedSixCounter(int seat) const { return sixCounter_[seat]; }
    // Newest first, 0 before the first throws.
    const std::array<int, 3>& lastThrows(int seat) const { return lastThrows_[seat]; }

    // The values the seat's draw chooses among, ascending; the count is returned.
    int AllowedThrows(int seat, std::array<int, 6>& out) const;
    int Draw(int seat, RandomSource& source, int typed = 0);
    bool CanMove(int seat, int piece, int throwValue) const;
    // The pieces the throw can move, in piece order; the count is returned.
    int MovablePieces(int seat, int throwValue, Pieces& out) const;
    int AutomaticPiece(int seat, int throwValue) const;
    bool IsLegalChoice(int seat, int throwValue, int piece) const;
    std::optional<MoveResult> Apply(int seat, int throwValue, int piece);
    bool PassTurn(int seat);
    std::optional<MoveResult> RemoveSeat(int seat);

private:
    int NextPlayingSeat(int seat) const;
    void Finish(int seat);
    void EndMatch();
    void Record(int seat, int throwValue);

    Mode mode_;
    int seats_;
    int ownActor_;
    std::array<int, kCorners> corner_{};
    std::array<Pieces, kCorners> place_{};
    std::array<SquareTokens, kSquareCount> squares_{};
    std::array<bool, kCorners> removed_{};
    int totalPlayers_;
    std::vector<int> finishOrder_;
    int turn_ = 0;
    bool over_ = false;
    std::array<int, kCorners> sixCounter_{};
    std::array<std::array<int, 3>, kCorners> lastThrows_{};
};

}  // namespace rules
