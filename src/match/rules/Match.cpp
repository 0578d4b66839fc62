/*
 * Holds the state of one match and the rules that change it. Token places are the source of truth;
 * squares are looked up from them, and the per-square token lists are kept in step by erasing a
 * token before its place changes and adding it afterwards. A throw is drawn first and then
 * applied, which moves the token, resolves a capture or a finish, and either keeps the turn or
 * hands it on. Finishing and removing seats both reduce the count of remaining players that ends
 * the match.
 */
#include "match/rules/Match.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace rules {

namespace {

// Square of every place of every token: [corner - 1][piece][place + 1].
constexpr auto kPathSquares = [] {
    // Index 0 holds the base square, so lookups add 1 to the place. The highest square, 91, fits
    // in a byte.
    std::array<std::array<std::array<std::uint8_t, kHomeScore + 2>, kPieces>, kCorners> table{};
    for (int corner = 1; corner <= kCorners; ++corner)
        for (int piece = 0; piece < kPieces; ++piece)
            for (int place = kInBase; place <= kHomeScore; ++place)
                table[corner - 1][piece][place + 1] = static_cast<std::uint8_t>(PathSquare(corner, piece, place));
    return table;
}();

}  // namespace

std::vector<int> SeatCorners(int seats, Mode mode, int ownActor) {
    switch (seats) {
        case 2: return {1, 3};
        case 4: return {1, 2, 3, 4};
        case 3:
            // Online each device puts its own actor on corner 1, and the empty corner must stay
            // between actors 3 and 1. Actor 2 therefore sees actor 3 on corner 2, nobody on 3 and
            // actor 1 on 4.
            if (mode != Mode::Online) return {1, 2, 3};
            switch (ownActor) {
                case 1: return {1, 2, 3};
                case 2: return {1, 2, 4};
                case 3: return {1, 3, 4};
                default: return {};
            }
        default: return {};
    }
}

void SquareTokens::Erase(TokenRef token) {
    // One byte per token: seat 2, piece 1 is 9.
    const auto id = static_cast<std::uint8_t>(token.seat * kPieces + token.piece);
    auto* end = ids_.data() + count_;
    auto* at = std::find(ids_.data(), end, id);
    if (at == end) return;
    // Shifting the rest down, instead of swapping in the last entry, keeps the arrival order that
    // captures rely on.
    std::copy(at + 1, end, at);
    --count_;
}

Match::Match(Mode mode, int seats, int ownActor) : mode_(mode), seats_(seats), ownActor_(ownActor) {
    const std::vector<int> corners = SeatCorners(seats, mode, ownActor);
    if (corners.empty() || ownActor < 1 || ownActor > seats)
        throw std::invalid_argument("no such table: " + std::to_string(seats) + " seats, actor " +
                                    std::to_string(ownActor));
    totalPlayers_ = seats;
    finishOrder_.reserve(kCorners);
    for (int seat = 0; seat < seats; ++seat) {
        // The corner must be set before `square` is called for this seat.
        corner_[seat] = corners[seat];
        for (int piece = 0; piece < kPieces; ++piece) {
            place_[seat][piece] = kInBase;
            squares_[square(seat, piece)].PushBack({seat, piece});
        }
    }
}

// Rebuilds a match from its places, or gives nothing if the data contradict each other. Tokens
// sharing a square end up in seat and piece order, since their real arrival order is not part of
// the input.
std::optional<Match> Match::FromScores(Mode mode, int seats, int ownActor, const std::vector<Pieces>& places,
                                       const std::vector<int>& finishOrder, int turn) {
    // Checked here because the constructor throws on the same conditions.
    if (SeatCorners(seats, mode, ownActor).empty() || ownActor < 1 || ownActor > seats) return std::nullopt;
    if (static_cast<int>(places.size()) != seats || turn < 0 || turn >= seats) return std::nullopt;
    Match match(mode, seats, ownActor);
    for (int seat = 0; seat < seats; ++seat)
        for (int piece = 0; piece < kPieces; ++piece) {
            const int place = places[seat][piece];
            if (place < kInBase || place > kHomeScore) return std::nullopt;
            // The old square is derived from the old place, so the erase must precede the
            // assignment.
            match.squares_[match.square(seat, piece)].Erase({seat, piece});
            match.place_[seat][piece] = place;
            match.squares_[match.square(seat, piece)].PushBack({seat, piece});
        }
    for (int seat : finishOrder) {
        // Together with the loop below this makes the finish order exactly the set of finished
        // seats, each listed once.
        const bool listed = std::count(finishOrder.begin(), finishOrder.end(), seat) == 1;
        if (seat < 0 || seat >= seats || !listed || !match.finished(seat)) return std::nullopt;
    }
    for (int seat = 0; seat < seats; ++seat)
        if (match.finished(seat) && std::find(finishOrder.begin(), finishOrder.end(), seat) == finishOrder.end())
            return std::nullopt;
    match.finishOrder_ = finishOrder;
    match.totalPlayers_ = seats - static_cast<int>(finishOrder.size());
    // Against the computer the first finisher ends the match; in other modes it ends when at most
    // one seat is left.
    match.over_ = mode == Mode::Computer ? !finishOrder.empty() : match.totalPlayers_ <= 1;
    if (!match.over_ && !match.SeatPlays(turn)) return std::nullopt;
    match.turn_ = turn;
    return match;
}

int Match::seatAt(int corner) const {
    for (int seat = 0; seat < seats_; ++seat)
        if (corner_[seat] == corner) return seat;
    return -1;
}

int Match::square(int seat, int piece) const {
    return kPathSquares[corner_[seat] - 1][piece][place_[seat][piece] + 1];
}

bool Match::finished(int seat) const {
    for (int place : place_[seat])
        if (place != kHomeScore) return false;
    return true;
}

// Collects the throws that would not put one of the seat's tokens onto another on an unsafe loop
// square. With corner 1 tokens at places 10 and 14, the throw 4 is left out.
int Match::AllowedThrows(int seat, std::array<int, 6>& out) const {
    std::array<int, kPieces> onPath{};
    int onPathCount = 0;
    for (int piece = 0; piece < kPieces; ++piece)
        if (activated(seat, piece)) onPath[onPathCount++] = piece;
    // A gap of up to six squares to a token further along on an unsafe loop square.
    bool excluded[7] = {};
    for (int i = 0; i < onPathCount; ++i)
        for (int j = i + 1; j < onPathCount; ++j) {
            const int a = onPath[i];
            const int b = onPath[j];
            const int ahead = place_[seat][b] >= place_[seat][a] ? b : a;
            const int gap = std::abs(place_[seat][b] - place_[seat][a]);
            if (gap <= 6 && place_[seat][ahead] <= kLastLoopScore && !IsSafe(square(seat, ahead))) excluded[gap] = true;
        }
    int count = 0;
    for (int v = 1; v <= 6; ++v)
        if (!excluded[v]) out[count++] = v;
    return count;
}

int Match::Draw(int seat, RandomSource& source, int typed) {
    int value = typed;
    if (typed < 1 || typed > 6) {
        std::array<int, 6> allowed;
        const int count = AllowedThrows(seat, allowed);
        // Four tokens can rule out all six values: corner 1 at places 14, 15, 18 and 20 has the
        // gaps 1 to 6. Then any value may come; the upper bound of Range is exclusive.
        value = count == 0 ? source.Range(1, 7) : allowed[source.Range(0, count)];
    }
    bool anyOut = false;
    for (int place : place_[seat]) anyOut |= place != kInBase;
    // With all tokens in base, seven draws pass as they are and the eighth becomes a six, even
    // over a typed value. Draws made with a token out also count, so a seat sent back to base may
    // get its six at once.
    if (anyOut || sixCounter_[seat] < 7) {
        sixCounter_[seat] += 1;
    } else {
        sixCounter_[seat] = 0;
        value = 6;
    }
    return value;
}

bool Match::CanMove(int seat, int piece, int throwValue) const {
    const int place = place_[seat][piece];
    if (place == kInBase) return throwValue == 6;
    // Home needs an exact throw: from place 53 at most 3 fits, and a token already home cannot
    // move.
    return place + throwValue <= kHomeScore;
}

int Match::MovablePieces(int seat, int throwValue, Pieces& out) const {
    int count = 0;
    if (removed_[seat]) return 0;
    for (int piece = 0; piece < kPieces; ++piece)
        if (CanMove(seat, piece, throwValue)) out[count++] = piece;
    return count;
}

// The piece to move without asking: when all movable tokens share a square the choice makes no
// difference, and the lowest is taken. Tokens in base stand on separate squares, so two of them
// with a six still need a choice. -1 means either no move or a real choice.
int Match::AutomaticPiece(int seat, int throwValue) const {
    Pieces movable;
    const int count = MovablePieces(seat, throwValue, movable);
    if (count == 0) return -1;
    for (int i = 1; i < count; ++i)
        if (square(seat, movable[i]) != square(seat, movable[0])) return -1;
    return movable[0];
}

bool Match::IsLegalChoice(int seat, int throwValue, int piece) const {
    if (over_ || seat != turn_ || piece < 0 || piece >= kPieces || throwValue < 1 || throwValue > 6) return false;
    // CanMove rules out the no-move case, so a negative result here means there is a choice to
    // make.
    return CanMove(seat, piece, throwValue) && AutomaticPiece(seat, throwValue) < 0;
}

void Match::Record(int seat, int throwValue) {
    auto& last = lastThrows_[seat];
    last[2] = last[1];
    last[1] = last[0];
    last[0] = throwValue;
}

// Plays one throw for the seat to move. A negative piece reports that nothing can move and is
// refused if something can. Refusals come before the first change, so a refused call leaves the
// match as it was.
std::optional<MoveResult> Match::Apply(int seat, int throwValue, int piece) {
    if (over_ || seat != turn_ || throwValue < 1 || throwValue > 6) return std::nullopt;
    MoveResult result;
    result.seat = seat;
    if (piece < 0) {
        Pieces movable;
        if (MovablePieces(seat, throwValue, movable) > 0) return std::nullopt;
        Record(seat, throwValue);
        turn_ = NextPlayingSeat(seat);
        return result;
    }
    if (piece >= kPieces || !CanMove(seat, piece, throwValue)) return std::nullopt;
    Record(seat, throwValue);
    result.piece = piece;
    const TokenRef mover{seat, piece};
    // A reference into the state: once it is written, `square` gives the new position.
    int& place = place_[seat][piece];
    squares_[square(seat, piece)].Erase(mover);
    if (place == kInBase) {
        place = 0;
        result.entered = true;
        result.walk.PushBack(square(seat, piece));
    } else {
        const int corner = corner_[seat];
        // The walk leaves out the square the token stands on and ends with the landing; the extra
        // 1 is the table's offset.
        for (int step = 1; step <= throwValue; ++step)
            result.walk.PushBack(kPathSquares[corner - 1][piece][place + step + 1]);
        place += throwValue;
    }
    const int landing = square(seat, piece);
    SquareTokens& here = squares_[landing];
    here.PushBack(mover);

    if (place == kHomeScore) {
        result.arrivedHome = true;
        result.seatFinished = finished(seat);
        if (result.seatFinished) Finish(seat);
        // Bringing a token home earns another throw unless it was the seat's last.
        result.bonus = !result.seatFinished;
    } else {
        // At most one token is captured, the opponent's that arrived first. The break is needed as
        // well because the erase shifts the list being walked.
        if (!IsSafe(landing))
            for (int i = 0; i < here.size(); ++i) {
                const TokenRef victim = here[i];
                if (victim.seat == seat) continue;
                here.Erase(victim);
                result.victimSeat = victim.seat;
                result.victimPiece = victim.piece;
                const int corner = corner_[victim.seat];
                int& back = place_[victim.seat][victim.piece];
                // The way back is retraced square by square: a victim at place 3 passes 2, 1 and 0
                // and then enters its base.
                for (int p = back - 1; p >= 0; --p)
                    result.victimWalk.PushBack(kPathSquares[corner - 1][victim.piece][p + 1]);
                back = kInBase;
                const int base = square(victim.seat, victim.piece);
                result.victimWalk.PushBack(base);
                squares_[base].PushBack(victim);
                break;
            }
        result.bonus = result.captured() || throwValue == 6;
    }
    result.matchOver = over_;
    // A bonus leaves the turn with the same seat. Finish may have ended the match above, and then
    // nobody throws again.
    if (over_) result.bonus = false;
    else if (!result.bonus) turn_ = NextPlayingSeat(seat);
    return result;
}

// Hands the turn on without recording a throw or checking whether a move was possible.
bool Match::PassTurn(int seat) {
    if (over_ || seat != turn_) return false;
    turn_ = NextPlayingSeat(seat);
    return true;
}

std::optional<MoveResult> Match::RemoveSeat(int seat) {
    if (over_ || seat < 0 || seat >= seats_ || removed_[seat]) return std::nullopt;
    MoveResult result;
    result.seat = seat;
    // Set before the match can end below, so that EndMatch does not rank the seat.
    removed_[seat] = true;
    for (int piece = 0; piece < kPieces; ++piece) squares_[square(seat, piece)].Erase({seat, piece});
    // A finished seat was already subtracted in Finish and must not be counted twice.
    if (std::find(finishOrder_.begin(), finishOrder_.end(), seat) == finishOrder_.end()) totalPlayers_ -= 1;
    if (turn_ == seat) turn_ = NextPlayingSeat(seat);
    if (totalPlayers_ <= 1) EndMatch();
    result.matchOver = over_;
    return result;
}

int Match::NextPlayingSeat(int seat) const {
    // The last step comes back to the seat itself, so a lone playing seat keeps the turn.
    for (int k = 1; k <= seats_; ++k) {
        const int next = (seat + k) % seats_;
        if (SeatPlays(next)) return next;
    }
    return seat;
}

void Match::Finish(int seat) {
    finishOrder_.push_back(seat);
    if (mode_ == Mode::Computer) {
        over_ = true;
        return;
    }
    totalPlayers_ -= 1;
    if (totalPlayers_ <= 1) EndMatch();
}

// Ranks whoever is still on the board last: of three seats, the second finisher leaves one, which
// is appended here. Against the computer only the winner is listed.
void Match::EndMatch() {
    over_ = true;
    if (mode_ == Mode::Computer) return;
    for (int seat = 0; seat < seats_; ++seat)
        if (!removed_[seat] && std::find(finishOrder_.begin(), finishOrder_.end(), seat) == finishOrder_.end())
            finishOrder_.push_back(seat);
}

}  // namespace rules
