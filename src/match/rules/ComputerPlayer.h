#pragma once
// The move choice of the seats nobody plays: the computer's seats and the
// online bot seats, as functions of the match and the throw.
//
//  - CandidatePieces: the seat's tokens out of base that the throw fits, in
//    piece order (a token in base is never scored).
//  - ScoreMove: one candidate's score: +6 a capture (sets marks.capture), +4
//    a landing in the home column (51 <= place + throw <= 55; sets
//    marks.homeColumn), +3 a safe landing, +1 per opponent up to six squares
//    beyond the landing (not from a safe square, not after a safe landing),
//    -k per opponent k squares behind the landing (not once marked, not after
//    a safe landing, not past place 49), +1 a token past its start square.
//    Once a candidate of the choice is marked every later one scores 0.
//  - ChooseAmong: the candidate with the highest score above -10, the
//    earlier on a tie and the first when none is above.
//  - BestPiece: ChooseAmong the candidates; 0 without one.
//  - LowestBasePiece: with a six, the lowest-numbered token in base; else -1.

#include "match/rules/Match.h"

namespace rules {

struct ChoiceMarks {
    bool capture = false;
    bool homeColumn = false;
};

int CandidatePieces(const Match& match, int seat, int throwValue, Match::Pieces& out);
int ScoreMove(const Match& match, int seat, int piece, int throwValue, ChoiceMarks& marks);
int ChooseAmong(const Match& match, int seat, int throwValue, const int* pieces, int count, ChoiceMarks& marks);
int BestPiece(const Match& match, int seat, int throwValue);
int LowestBasePiece(const Match& match, int seat, int throwValue);

}  // namespace rules
