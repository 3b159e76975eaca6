#pragma once

#include <QTimer>
#include <QWidget>

#include "boxpush/rules/box_board.h"
#include "boxpush/ui/board_painter.h"

namespace boxpush {

// Shows the board and plays on it by keys, clicks and commands.
class CChildView : public QWidget {
  Q_OBJECT

 public:
  explicit CChildView(CBoxBoard& board);

  const BoardPainter& Painter() const { return m_painter; }

  // A hint, not a fixed size: the tool bar can only be docked where the view gives way for a moment.
  QSize sizeHint() const override { return m_painter.DisplaySize(); }

  void OnRestart();
  void OnUndo();
  void OnSelectLevel();

 signals:
  void LevelStarted();
  void BoardChanged();
  void SolvedByKey();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool StartLevel(int number);
  void ChooseLevel(int proposal);
  void OfferNextLevel();
  void AfterWalkStep(StepResult result);
  [[nodiscard]] bool FinishWalk();
  void RepaintBoard();

  CBoxBoard& m_board;
  BoardPainter m_painter{m_board};
  QTimer m_walkTimer;
};

}  // namespace boxpush
