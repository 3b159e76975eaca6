#pragma once

#include <QRect>

#include "gomoku/rules/board.h"

namespace gomoku {

// Where a board's grid lies: one cell's width in from every side of a square.
struct BoardGrid {
  QPoint topLeft;
  int cellSize;

  constexpr int Side() const { return (kBoardSize + 1) * cellSize; }
  constexpr QPoint GridPoint(Cell cell) const { return topLeft + QPoint(cell.column + 1, cell.row + 1) * cellSize; }

  // The square of pixels that reaches `radius` from the grid point in every direction.
  constexpr QRect Around(Cell cell, int radius) const {
    return {GridPoint(cell) - QPoint(radius, radius), GridPoint(cell) + QPoint(radius, radius)};
  }

  // The nearest grid point; it may lie off the board.
  constexpr Cell CellAt(QPoint point) const {
    const QPoint offset = point - topLeft + QPoint(cellSize / 2, cellSize / 2);
    return {offset.x() / cellSize - 1, offset.y() / cellSize - 1};
  }
};

// The grid of the picture hix.bg, which fills the view.
inline constexpr BoardGrid kViewGrid{{1, 1}, 30};
inline constexpr QSize kViewSize{482, 482};

}  // namespace gomoku
