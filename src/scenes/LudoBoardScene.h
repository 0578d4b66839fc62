#pragma once
// The board scene "LudoBoard": a cross-shaped 15 by 15 board, corner 1 at the
// bottom left, 2 top left, 3 top right, 4 bottom right.
//
// Squares: 0-51 the loop, 52-55 / 61-64 / 70-73 / 79-82 the bases, 56-60 /
// 65-69 / 74-78 / 83-87 the home columns, 88-91 the final squares.

#include <array>

#include "engine/Math.h"

namespace scenes {

inline constexpr int kSquareCount = 92;
inline constexpr float kSquareSize = 40;  // board units per square
inline constexpr std::array<int, 8> kSafeSquares = {0, 8, 13, 21, 26, 34, 39, 47};

// Registers the builder under "LudoBoard".
void RegisterLudoBoardScene();

// Where square `number` lies on the 15 by 15 grid (column, row; row 0 at the
// top), in squares.
engine::Vector2 SquareCell(int number);

}  // namespace scenes
