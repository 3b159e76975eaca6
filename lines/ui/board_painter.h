#pragma once

#include <QFont>
#include <QPixmap>
#include <array>

#include "lines/rules/lines_game.h"

class QPainter;

namespace lines {

inline constexpr QSize kWindowSize{760, 549};
inline constexpr int kCellSize = 61;

QRect CellRect(Cell cell);

// It may lie off the board.
Cell CellAt(QPoint point);

// Draws a game: background, board, balls and score.
class BoardPainter {
 public:
  BoardPainter();

  // `bounce` is how far the selected ball is from its place.
  void Paint(QPainter& painter, const LinesGame& game, int bounce) const;

 private:
  void PaintCell(QPainter& painter, const LinesGame& game, Cell cell, int bounce) const;
  void PaintScore(QPainter& painter, const BallBoard& board) const;

  QPixmap m_background;
  std::array<QPixmap, kColourCount> m_balls;
  std::array<QPixmap, kColourCount> m_previews;
  QFont m_font;
};

}  // namespace lines
