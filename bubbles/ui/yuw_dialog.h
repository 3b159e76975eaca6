#pragma once

#include <QTimer>

#include "bubbles/rules/bubble_game.h"
#include "bubbles/ui/field_painter.h"
#include "common/rules/random.h"
#include "common/ui/puzzle_dialog.h"

namespace bubbles {

// The bubble-shooter window. It feeds the game with keys and three timers, and answers its events with sounds and
// messages.
class CYuwDlg : public common::PuzzleDialog {
 public:
  explicit CYuwDlg(const common::Random& random);

  BubbleGame& Game() { return m_game; }

  // One step of the flying bubble, as its timer takes them.
  void OnFlightTick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddButtons();
  bool HandleGameKey(int key);
  void OnNewGame();
  void OnAnimationTick();
  void OnClockTick();

  void Present(BubbleGame::Event event);
  void OnLevelWon();

  common::Random m_random;
  BubbleGame m_game{m_random};
  FieldPainter m_painter;
  QTimer m_flightTimer;  // Runs only while a bubble flies, so that the program rests in between.
};

}  // namespace bubbles
