#pragma once

#include <QDialog>
#include <QTimer>

#include "common/rules/random.h"
#include "common/ui/background_music.h"
#include "xiangqi/rules/chess_game.h"
#include "xiangqi/ui/chess_config_file.h"

class QActionGroup;
class QMenuBar;
class QPushButton;

namespace xiangqi {

class BoardView;

// The chess window: board, menus and messages. It opens straight into a game.
class CChessDlg : public QDialog {
 public:
  explicit CChessDlg(const common::Random& random);

  ChessGame& Game() { return m_game; }

 private:
  void OnInitDialog();
  QMenuBar* MakeMenuBar();
  void AddSettingsMenu(QMenuBar* bar);
  void AddRestartButton();
  void LoadSettings();
  void SaveSettings();
  int MarkedLevel() const;
  Level ReadLevel() const;
  Players ReadPlayers() const;

  void NewGame();
  void OnRestart();
  void OnEndGame();
  void OnMusic(bool on);
  void OnAbout();
  void OnLButtonDown(Square square);

  void StartGame();
  void ContinueGame();
  void ComputerMove();
  bool CheckGameEnd();
  void EndGame();
  void UpdateControls();

  common::Random m_random;
  ChessGame m_game;
  Board m_startBoard{};
  ChessConfigFile m_config;
  common::BackgroundMusic m_music{"chess.mid"};
  QTimer m_thinkDelay;

  BoardView* m_view = nullptr;
  QPushButton* m_restart = nullptr;
  QActionGroup* m_levelItems = nullptr;
  QAction* m_computerRedItem = nullptr;
  QAction* m_twoPlayersItem = nullptr;
  QAction* m_musicItem = nullptr;
};

}  // namespace xiangqi
