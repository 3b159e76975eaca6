#pragma once

#include "gomoku/rules/board.h"

namespace gomoku {

// One whole line of the board.
struct LineRecord {
  Direction direction = kAlongRow;
  Cell first;
  Cell step;
  int length = 0;

  constexpr Cell operator[](int position) const { return first + step * position; }
};

// Rows, columns, and both halves of both kinds of diagonal. The two longest diagonals belong to both their halves.
using LineTable = std::array<LineRecord, 6 * kBoardSize>;

inline constexpr LineTable kLineTable = [] {
  constexpr int kLast = kBoardSize - 1;
  LineTable table;
  for (int k = 0; k < kBoardSize; ++k) {
    const std::array<LineRecord, 6> groups{{
        {kAlongRow, {0, k}, {1, 0}, kBoardSize},
        {kAlongColumn, {k, 0}, {0, 1}, kBoardSize},
        {kDiagonal, {k, 0}, {1, 1}, kBoardSize - k},
        {kDiagonal, {k, kLast}, {-1, -1}, k + 1},
        {kAntiDiagonal, {0, k}, {1, -1}, k + 1},
        {kAntiDiagonal, {k, kLast}, {1, -1}, kBoardSize - k},
    }};
    for (int group = 0; group < 6; ++group) table[group * kBoardSize + k] = groups[group];
  }
  return table;
}();

}  // namespace gomoku
