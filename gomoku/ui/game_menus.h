#pragma once

#include <array>

#include "gomoku/rules/settings.h"
#include "gomoku/rules/wz.h"

class QAction;
class QMainWindow;
class QMenu;

namespace gomoku {

// The window's menus, tool bar and shortcuts. It knows how they look; the window connects what they do.
class GameMenus {
 public:
  explicit GameMenus(QMainWindow& window);

  // Ticks and greys the items.
  void ShowState(const WZ& game, const GomokuSettings& settings, bool mayOfferDraw);

  static constexpr std::array kColours{ComputerColour::Black, ComputerColour::White, ComputerColour::Alternate};

  QAction* newGame = nullptr;
  QAction* resign = nullptr;
  QAction* offerDraw = nullptr;
  QAction* takeBack = nullptr;
  QAction* load = nullptr;
  QAction* save = nullptr;
  std::array<QAction*, 3> exports{};  // By ExportMode.
  QAction* disconnect = nullptr;
  QAction* exit = nullptr;

  QAction* againstComputer = nullptr;
  QAction* twoPlayers = nullptr;
  QAction* network = nullptr;
  std::array<QAction*, kLevels.size()> levels{};
  std::array<QAction*, kColours.size()> colours{};
  QAction* opening = nullptr;
  QAction* renjuTwoPlayer = nullptr;
  QAction* renjuNetwork = nullptr;
  QAction* music = nullptr;
  QAction* moveNumbers = nullptr;

  QAction* help = nullptr;
  QAction* about = nullptr;
  QAction* pointAtLastMove = nullptr;

 private:
  void FillGameMenu(QMenu& menu);
  void FillSettingsMenu(QMenu& menu);
  void FillComputerMenus(QMenu& levelMenu, QMenu& colourMenu);
  void FillHelpMenu(QMenu& menu);
  void AddToolBar(QMainWindow& window);
  void EnableNetworkMenus(bool online);
  void EnableGameRunningMenus(bool running);
};

}  // namespace gomoku
