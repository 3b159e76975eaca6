#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

#include "common/ui/score_file.h"
#include "tilematch/rules/tile_game.h"
#include "tilematch/ui/game_audio.h"
#include "tilematch/ui/game_view.h"

class QActionGroup;
class QMenuBar;

namespace tilematch {

// The tile-matching window. It feeds the game with commands, clicks and ticks, and turns what comes of them into
// pictures, sounds and messages.
class CVobtrDlg : public QDialog {
 public:
  explicit CVobtrDlg(const common::Random& random);

  TileGame& Game() { return m_game; }
  GameView& View() { return *m_view; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  using Handler = std::function<void()>;

  void AddGameMenu(QMenuBar& bar);
  void AddOptionsMenu(QMenuBar& bar);
  void AddHelpMenu(QMenuBar& bar);
  QAction* AddCommand(QMenu& menu, const QString& text, Qt::Key key, QActionGroup& group, const Handler& handler);
  void AddButton(QAction* command, const QString& face, QPoint position, const QString& toolTip);
  void UpdateCommands();

  void WhenPathIsGone(const Handler& handler);
  void OnPathShown();
  void ShowOutcome(TileGame::Outcome outcome);

  void OnStart(int difficulty);
  void OnGiveUp();
  void OnContest();
  void OnHint();
  void OnReshuffle();
  void OnAbout();
  void OnLeftButton(QPoint point);
  void OnRightButton();
  void OnClockTick();
  void OnBonusShown();
  void OnStageCleared();
  void GameOver(Effect effect, const QString& text, const QString& caption);

  common::Random m_random;
  TileGame m_game{m_random};
  GameAudio m_audio{m_random};
  common::ScoreFile m_scores = common::ScoreFile::PerLevel();
  GameView* m_view;
  QActionGroup* m_titleCommands;
  QActionGroup* m_playCommands;
  QTimer m_clock;
  QTimer m_pathTimer;
  QTimer m_bonusTimer;
  std::vector<Handler> m_waitingForPath;
};

}  // namespace tilematch
