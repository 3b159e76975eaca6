#pragma once

#include <QMainWindow>

#include "common/rules/random.h"
#include "common/ui/background_music.h"
#include "gomoku/rules/game_flow.h"
#include "gomoku/ui/game_menus.h"
#include "gomoku/ui/lan_session.h"
#include "gomoku/ui/settings_file.h"

class QLabel;

namespace gomoku {

class BoardView;

// The gomoku window. It turns the player's commands into moves and settings, and opens straight into a game.
class GameWindow : public QMainWindow {
 public:
  GameWindow(const GomokuSettings& settings, const common::Random& random);

  WZ& Game() { return m_game; }

 private:
  using Slot = SettingsFile::Slot;

  // Whatever a command changes is shown when it returns.
  void Bind(QAction* action, std::function<void()> command);
  void BindGameCommands();
  void BindSettingCommands();

  template <typename Value>
  void ChangeSetting(Slot slot, Value& setting, Value value) {
    setting = value;
    m_settingsFile.WriteSetting(slot, value);
  }

  void OnMoveChosen();
  void OnNewGame();
  void OnTakeBack();
  void OnLoadGame();
  void OnSwitchToComputer();
  void OnSwitchToTwoPlayers();
  void OnNetwork();
  void OnLevel(Level level);
  void OnOpening();
  void OnMusic();
  void OnMoveNumbers();
  void OnAbout();

  // After the position has changed: lets the computer move if it is its turn.
  void PlayOn();
  void ComputerMove();
  void ShowState();
  void ShowStatus();
  bool IsOnline() const { return m_game.playMode == PlayMode::Network; }

  GomokuSettings m_settings;
  SettingsFile m_settingsFile;
  common::Random m_random;
  WZ m_game;
  GameFlow m_flow;
  LanSession m_lan{this, m_game};
  GameMenus m_menus{*this};
  common::BackgroundMusic m_music{QString("hix.mid")};
  BoardView* m_view;
  QLabel* m_status;
  int m_bookOpening = 0;  // The opening that the status line names, if not 0.
};

}  // namespace gomoku
