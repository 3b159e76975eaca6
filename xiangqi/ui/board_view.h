#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "xiangqi/rules/chess_game.h"

namespace xiangqi {

// Shows a game with the human's side at the bottom, and tells which point is clicked.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{462, 515};

  BoardView(const ChessGame& game, QWidget* parent);

  // Where a piece on that square is drawn.
  QRect PieceRect(Square square) const;

  // The cell as red sees the board; nothing beside the board or on the seam between two cells.
  std::optional<Cell> PointToCell(QPoint point) const;

  // Shrinks a newly selected piece at once, so that the click is answered.
  void StartPulse();

 signals:
  void Clicked(xiangqi::Square square);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Square Turned(Square square) const;
  void OnTimer();
  void DrawBoard(QPainter& painter) const;
  void DrawMoveMarks(QPainter& painter) const;

  const ChessGame& m_game;
  QPixmap m_background;
  std::array<QPixmap, kPieceCount> m_pieces;
  QTimer m_pulse;
  bool m_selectionSmall = false;
};

}  // namespace xiangqi
