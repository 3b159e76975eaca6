#pragma once

#include <QDialog>
#include <QTimer>

#include "common/rules/random.h"
#include "common/ui/score_file.h"
#include "swapmatch/rules/gem_game.h"
#include "swapmatch/ui/scene_painter.h"

class QPushButton;

namespace swapmatch {

// The swap-matching window. It feeds the game with the mouse and two timers, and answers its events with sounds and
// messages.
class CQebDlg : public QDialog {
 public:
  explicit CQebDlg(const common::Random& random);

  GemGame& Game() { return m_game; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPushButton* AddButton(const QString& face, const QString& toolTip, QPoint place, void (CQebDlg::*onClick)());
  void OnStart();
  void OnHint();
  void OnHighScores();
  void OnAbout();
  void OnAnimationTick();
  void OnClockTick();

  void Present(GemGame::Event event);
  void NextLevel();
  void GameOver(const QString& text, const QString& caption);

  common::Random m_random;
  GemGame m_game{m_random};
  ScenePainter m_painter;
  common::ScoreFile m_scores = common::ScoreFile::SingleList("score.qeb");
  QTimer m_animationTimer;
  QTimer m_clock;
};

}  // namespace swapmatch
