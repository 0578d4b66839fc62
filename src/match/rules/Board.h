#pragma once
// The board's numbering: the one place it is written down.
//
// Squares 0..91: 0-51 the shared loop (51 is followed by 0); the bases
// 52-55, 61-64, 70-73, 79-82; the home columns 56-60, 65-69, 74-78, 83-87;
// the final squares 88-91. Corner 1..4 (the token sets of the board) owns the
// n-th base, home column and final square and enters the loop at kStart.
//
// A token's place on its path is kInBase or its score, the steps made from
// its start square: 0..50 on the loop, 51..55 in its home column, 56 home.

#include <array>

namespace rules {

inline constexpr int kSquareCount = 92;
inline constexpr int kLoopLength = 52;
inline constexpr int kLastLoopScore = 50;
inline constexpr int kHomeScore = 56;
inline constexpr int kInBase = -1;
inline constexpr int kCorners = 4;
inline constexpr int kPieces = 4;

// Per corner 1..4 (index corner - 1).
inline constexpr std::array<int, kCorners> kBaseFirst = {52, 61, 70, 79};
inline constexpr std::array<int, kCorners> kStart = {0, 13, 26, 39};
inline constexpr std::array<int, kCorners> kHomeColumn = {56, 65, 74, 83};
inline constexpr std::array<int, kCorners> kFinal = {88, 89, 90, 91};

inline constexpr std::array<int, 8> kSafeSquares = {0, 8, 13, 21, 26, 34, 39, 47};

namespace detail {
inline constexpr std::array<bool, kSquareCount> kSafe = [] {
    std::array<bool, kSquareCount> safe{};
    for (int square : kSafeSquares) safe[square] = true;
    return safe;
}();
}  // namespace detail

// No capture on a safe square.
constexpr bool IsSafe(int square) { return detail::kSafe[square]; }

constexpr bool IsHomeColumn(int square) {
    for (int first : kHomeColumn)
        if (square >= first && square < first + 5) return true;
    return false;
}
constexpr bool IsBase(int square) {
    for (int first : kBaseFirst)
        if (square >= first && square < first + kPieces) return true;
    return false;
}
constexpr bool IsFinal(int square) { return square >= kFinal[0] && square < kSquareCount; }
// A square of a token's walk: the loop or a home column.
constexpr bool IsPathSquare(int square) { return (square >= 0 && square < kLoopLength) || IsHomeColumn(square); }

constexpr int BaseSquare(int corner, int piece) { return kBaseFirst[corner - 1] + piece; }

// The square of place `place` (kInBase or 0..56) on the path of corner
// `corner`'s token `piece`.
constexpr int PathSquare(int corner, int piece, int place) {
    if (place == kInBase) return BaseSquare(corner, piece);
    if (place <= kLastLoopScore) return (kStart[corner - 1] + place) % kLoopLength;
    if (place < kHomeScore) return kHomeColumn[corner - 1] + place - (kLastLoopScore + 1);
    return kFinal[corner - 1];
}

}  // namespace rules
