#pragma once
// The board scene "LudoBoard": a cross-shaped 15 by 15 board, corner 1 at the
// bottom left, 2 top left, 3 top right, 4 bottom right, its squares numbered
// as the rules number them (match/rules/Board.h).

#include "engine/Math.h"

namespace scenes {

inline constexpr float kSquareSize = 40;  // board units per square

// Registers the builder under "LudoBoard".
void RegisterLudoBoardScene();

// Where square `number` lies on the 15 by 15 grid (column, row; row 0 at the
// top), in squares.
engine::Vector2 SquareCell(int number);

}  // namespace scenes
