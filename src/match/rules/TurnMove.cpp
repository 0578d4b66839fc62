/*
 * Converts online moves between their text form and a kind with a number, then judges them against
 * the turn. Parse checks only the form of the text; whether the number and the moment are right is
 * left to Refusal. Early and Refusal change nothing, so a caller can ask Early first and hold a
 * move that Refusal would turn down only because its stage has not come yet.
 */
#include "match/rules/TurnMove.h"

#include <charconv>

namespace rules {

namespace {

constexpr std::string_view kThrow = "DiceValue_";
constexpr std::string_view kPiece = "Piece_";

// At most three characters may follow the prefix, which keeps the number far from overflow. A
// false result can still have written to out: "Piece_2x" leaves 2 there.
bool WholeNumberAfter(std::string_view text, std::string_view prefix, int& out) {
    if (text.substr(0, prefix.size()) != prefix || text.size() == prefix.size() || text.size() > prefix.size() + 3)
        return false;
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    // from_chars accepts a leading minus, so it is excluded here; a plus sign or a space already
    // fails the conversion.
    return error == std::errc() && end == last && *first != '-';
}

}  // namespace

TurnMove TurnMove::Parse(const std::string& text) {
    TurnMove move;
    // A failed attempt may leave a number in move.value, so the last branch clears it and unknown
    // moves compare equal. "DiceValue_9" still parses as a throw.
    if (WholeNumberAfter(text, kThrow, move.value))
        move.kind = Kind::Throw;
    else if (WholeNumberAfter(text, kPiece, move.value))
        move.kind = Kind::Piece;
    else if (text == "Finished")
        move.kind = Kind::Finished;
    else if (text == "Winner")
        move.kind = Kind::Winner;
    else if (text == "TimeOut")
        move.kind = Kind::TimeOut;
    else
        move.value = 0;
    return move;
}

std::string TurnMove::Text() const {
    switch (kind) {
        case Kind::Throw: return std::string(kThrow) + std::to_string(value);
        case Kind::Piece: return std::string(kPiece) + std::to_string(value);
        case Kind::Finished: return "Finished";
        case Kind::Winner: return "Winner";
        case Kind::TimeOut: return "TimeOut";
        case Kind::Unknown: break;
    }
    return "";
}

namespace {

// The stages in the order a turn goes through them; the end of the previous move comes first.
int Rank(TurnStage stage) {
    switch (stage) {
        case TurnStage::AwaitingThrow: return 1;
        case TurnStage::Rolling: return 2;
        case TurnStage::AwaitingChoice: return 3;
        default: return 0;
    }
}

}  // namespace

// While the die rolls (rank 2) a token choice is early, since 2 < 3, but a second throw is not,
// since 2 is past 1.
bool Early(TurnStage stage, const TurnMove& move) {
    switch (move.kind) {
        case TurnMove::Kind::Throw:
        case TurnMove::Kind::TimeOut: return Rank(stage) < 1;
        case TurnMove::Kind::Piece: return Rank(stage) < 3;
        default: return false;
    }
}

// The checks run from the match down to the move. A finished match comes first because turn()
// still names the last mover then. throwValue matters only for a token choice.
const char* Refusal(const Match& match, TurnStage stage, int seat, int throwValue, const TurnMove& move,
                    bool senderMoves) {
    if (match.over()) return "the match is over";
    if (seat != match.turn()) return "the board and the rules disagree on the seat to move";
    if (!senderMoves) return "the sender does not play the seat to move";
    switch (move.kind) {
        case TurnMove::Kind::Throw:
            if (move.value < 1 || move.value > 6) return "no such throw";
            return stage == TurnStage::AwaitingThrow ? nullptr : "no throw is awaited";
        case TurnMove::Kind::Piece:
            // The range is checked before IsLegalChoice receives the number as a piece.
            if (move.value < 0 || move.value >= kPieces) return "no such token";
            if (stage != TurnStage::AwaitingChoice) return "no choice is awaited";
            return match.IsLegalChoice(seat, throwValue, move.value) ? nullptr : "the rules do not offer that token";
        case TurnMove::Kind::TimeOut:
            return stage == TurnStage::AwaitingThrow || stage == TurnStage::AwaitingChoice ? nullptr
                                                                                           : "no tap is awaited";
        default: return "not a move of the seat to move";
    }
}

}  // namespace rules
