#pragma once

#include "common/rules/random.h"
#include "common/ui/puzzle_dialog.h"
#include "lines/rules/lines_game.h"
#include "lines/ui/board_painter.h"

namespace lines {

// The colour-lines window. It feeds the game with clicks and ticks, and opens straight into a game.
class CSanqDlg : public common::PuzzleDialog {
 public:
  explicit CSanqDlg(const common::Random& random);

  LinesGame& Game() { return m_game; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void AddButtons();
  void OnNewGame();
  void OnBounceTick();
  void OnWalkTick();
  void UpdateCell(Cell cell);

  common::Random m_random;
  LinesGame m_game{m_random};
  BoardPainter m_painter;
  int m_bounce;
};

}  // namespace lines
