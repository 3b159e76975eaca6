#pragma once

#include <QPixmap>
#include <QWidget>

#include "gomoku/rules/settings.h"
#include "gomoku/rules/wz.h"
#include "gomoku/ui/last_move_blinker.h"

namespace gomoku {

// Shows the game, and lets the human move its cursor by mouse and keyboard.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  BoardView(WZ& game, const GomokuSettings& settings);

  void BlinkLastMove() { m_blinker.Start(); }

  // Moves the cursor and the mouse pointer there.
  void PointAtLastMove();

  // Call this after keeping the event loop waiting.
  void DiscardQueuedClicks();

 signals:
  // The human is to move and wants the empty cell under the cursor.
  void MoveChosen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RenderBoard(QPainter& painter, const QRect& area) const;
  void DrawStoneSprite(QPainter& painter, Cell cell) const;
  void DrawLastMoveMarker(QPainter& painter, Cell cell) const;
  void MoveCursorTo(Cell cell);
  void ChooseMove();

  WZ& m_game;
  const GomokuSettings& m_settings;
  QPixmap m_background;
  QPixmap m_blackStone;
  QPixmap m_whiteStone;
  QPixmap m_shadow;
  LastMoveBlinker m_blinker;
  bool m_discardingClicks = false;
};

}  // namespace gomoku
