#pragma once

#include <QPixmap>
#include <array>

#include "boxpush/rules/box_board.h"

class QPainter;

namespace boxpush {

inline constexpr int kTileSize = 30;

// Draws a board in tiles. A small level lies in the middle of an area of at least 10 x 8 of them.
class BoardPainter {
 public:
  explicit BoardPainter(const CBoxBoard& board);

  QSize DisplaySize() const;

  // For any point; the cell may lie beyond the level.
  Cell CellAt(QPoint point) const;
  QRect CellRect(Cell cell) const;

  void DrawBoard(QPainter& painter) const;

 private:
  enum class Tile { Wall, Floor, Outside, Box, BoxOnGoal, Goal, Man, ManOnGoal };

  Cell DisplayCells() const;
  Cell Offset() const;
  Tile TileAt(Cell cell) const;
  void DrawCell(QPainter& painter, Cell cell) const;
  void DrawWallShadows(QPainter& painter, Cell cell) const;

  const CBoxBoard& m_board;
  std::array<QPixmap, 8> m_tiles;
};

}  // namespace boxpush
