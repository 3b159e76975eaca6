#pragma once

#include <QMainWindow>

#include "fivepath/rules/five_path_game.h"

namespace fivepath {

class BoardView;

// The five-path window: board, menus and messages. A game is always running in it.
class NuvoWindow : public QMainWindow {
 public:
  NuvoWindow();

  FivePathGame& Game() { return m_game; }

 private:
  void AddGameMenu();
  void AddPieceMenu();
  void AddDirectionMenu();
  void AddHelpMenu();
  void ShowState();

  void OnNewGame();
  void NewGame();
  void SelectPiece(int piece);
  void PlayerStep(Direction direction);
  FivePathGame::StepResult ComputerStep();
  void Announce(Side mover, FivePathGame::StepResult result);

  FivePathGame m_game;
  BoardView* m_view;
  std::array<QAction*, kPiecesPerSide> m_pieceItems{};
  std::array<QAction*, kDirectionCount> m_directionItems{};
};

}  // namespace fivepath
