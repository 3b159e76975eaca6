#pragma once

#include "common/rules/random.h"
#include "common/ui/puzzle_dialog.h"
#include "swapmatch/rules/gem_game.h"
#include "swapmatch/ui/scene_painter.h"

namespace swapmatch {

// The swap-matching window. It feeds the game with the mouse and two timers, and answers its events with sounds and
// messages.
class CQebDlg : public common::PuzzleDialog {
 public:
  explicit CQebDlg(const common::Random& random);

  GemGame& Game() { return m_game; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void AddButtons();
  void OnStart();
  void OnHint();
  void OnAnimationTick();
  void OnClockTick();

  void Present(GemGame::Event event);
  void NextLevel();
  void GameOver(const QString& text, const QString& caption);

  common::Random m_random;
  GemGame m_game{m_random};
  ScenePainter m_painter;
};

}  // namespace swapmatch
