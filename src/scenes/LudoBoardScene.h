#pragma once
// The board scene "LudoBoard": a cross-shaped 15 by 15 board, corner 1 at the
// bottom left, 2 top left, 3 top right, 4 bottom right, its squares numbered
// as the rules number them (match/rules/Board.h).

#include "engine/Math.h"

namespace scenes {

// The board fills the 1080-unit width of the canvas less 24 units a side.
inline constexpr float kBoardSize = 1032;
inline constexpr float kSquareSize = kBoardSize / 15;  // board units per square
// The board's units per unit of the rules' layout, which counts 40 a square.
inline constexpr float kBoardScale = kSquareSize / 40;

// Registers the builder under "LudoBoard".
void RegisterLudoBoardScene();

// Where square `number` lies on the 15 by 15 grid (column, row; row 0 at the
// top), in squares.
engine::Vector2 SquareCell(int number);

}  // namespace scenes
