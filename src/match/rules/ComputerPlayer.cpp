/*
 * Picks a token by scoring each candidate in piece order and keeping the best. The marks travel
 * through the whole choice, so a score depends on the candidates scored before it as well as on
 * the match.
 */
#include "match/rules/ComputerPlayer.h"

namespace rules {

namespace {

constexpr int kNoTarget = -1;

// The corner of the first token on `square`, or kNoTarget when it is empty.
int FirstCorner(const Match& match, int square) {
    // Only the token that arrived first is looked at; an opponent standing behind it on a shared
    // square goes unseen.
    const SquareTokens& tokens = match.tokensOn(square);
    return tokens.empty() ? kNoTarget : match.corner(tokens.front().seat);
}

bool HoldsOpponent(const Match& match, int square, int corner) {
    const int first = FirstCorner(match, square);
    return first != kNoTarget && first != corner;
}

}  // namespace

int CandidatePieces(const Match& match, int seat, int throwValue, Match::Pieces& out) {
    int count = 0;
    for (int piece = 0; piece < kPieces; ++piece)
        if (match.activated(seat, piece) && match.place(seat, piece) + throwValue <= kHomeScore) out[count++] = piece;
    return count;
}

int ScoreMove(const Match& match, int seat, int piece, int throwValue, ChoiceMarks& marks) {
    // A marked move scores at least 4, so the 0 given to later candidates cannot displace it.
    if (marks.capture || marks.homeColumn) return 0;
    const int place = match.place(seat, piece);
    if (place == kHomeScore) return -9;
    const int corner = match.corner(seat);
    const int from = match.square(seat, piece);
    const int reach = place + throwValue;
    // Counted on the loop, also for a token in its home column.
    const int landing = (from + throwValue) % kLoopLength;
    int score = 0;
    if (!IsSafe(landing) && HoldsOpponent(match, landing, corner) && place <= kLastLoopScore) {
        score += 6;
        marks.capture = true;
    }
    if (reach > kHomeScore) return -7;
    if (reach > kLastLoopScore && reach < kHomeScore) {
        score += 4;
        marks.homeColumn = true;
    }
    const bool safeLanding = IsSafe(landing) && place > 0;
    if (safeLanding) score += 3;
    // Example: corner 1 moves from place 9 by 2 to square 11. An opponent on square 14 adds 1
    // here, one on square 8 costs 3 below, and being past the start adds 1: the total is -1.
    if (!IsSafe(from) && !safeLanding)
        for (int i = 0; i <= 6 && reach + i <= 49; ++i) {
            const int ahead = (from + throwValue + i) % kLoopLength;
            if (!IsSafe(ahead) && HoldsOpponent(match, ahead, corner)) score += 1;
        }
    // Unlike the search ahead, this one also counts opponents standing on safe squares. Adding the
    // loop length keeps the index from going negative: landing 2 with k = 5 looks at square 49.
    if (!marks.capture && !marks.homeColumn && !safeLanding && reach <= 49)
        for (int k = 1; k <= 6; ++k)
            if (HoldsOpponent(match, (landing - k + kLoopLength) % kLoopLength, corner)) score -= k;
    if (place > 0) score += 1;
    return score;
}

int ChooseAmong(const Match& match, int seat, int throwValue, const int* pieces, int count, ChoiceMarks& marks) {
    // Below every score for an unfit move (-7, -9), so even such a candidate can be chosen.
    int best = -10;
    // Read before the loop, so `count` must be at least 1.
    int chosen = pieces[0];
    for (int i = 0; i < count; ++i) {
        const int score = ScoreMove(match, seat, pieces[i], throwValue, marks);
        if (score > best) {
            best = score;
            chosen = pieces[i];
        }
    }
    return chosen;
}

int BestPiece(const Match& match, int seat, int throwValue) {
    Match::Pieces candidates;
    const int count = CandidatePieces(match, seat, throwValue, candidates);
    if (count == 0) return 0;
    if (count == 1) return candidates[0];
    // Fresh marks for each choice; marks kept from an earlier one would make every candidate score
    // 0.
    ChoiceMarks marks;
    return ChooseAmong(match, seat, throwValue, candidates.data(), count, marks);
}

int LowestBasePiece(const Match& match, int seat, int throwValue) {
    if (throwValue != 6) return -1;
    for (int piece = 0; piece < kPieces; ++piece)
        if (!match.activated(seat, piece)) return piece;
    return -1;
}

}  // namespace rules
