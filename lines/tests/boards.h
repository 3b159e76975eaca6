#pragma once

#include <string_view>
#include <vector>

#include "lines/rules/ball_board.h"

namespace lines {

// Replaces the board's balls by a drawing of its top rows: 'A' to 'F' are full balls, 'a' to 'f' previews.
inline void Lay(BallBoard& board, const std::vector<std::string_view>& rows) {
  for (const Cell cell : kAllCells) {
    const bool drawn = cell.row < std::ssize(rows) && cell.column < std::ssize(rows[cell.row]);
    const char letter = drawn ? rows[cell.row][cell.column] : '.';
    if (letter == '.') {
      board.Put(cell, {});
    } else {
      board.Put(cell, letter < 'a' ? Ball{Ball::Size::Full, letter - 'A'} : Ball{Ball::Size::Preview, letter - 'a'});
    }
  }
}

// Fills all but the top left cell so that no move of a neighbour, and no new ball, can make a line.
inline void LayAlmostFull(BallBoard& board) {
  for (const Cell cell : kAllCells) board.Put(cell, {Ball::Size::Full, (cell.column + 2 * cell.row) % kColourCount});
  board.Put({0, 0}, {});
}

}  // namespace lines
