#include "gomoku/ui/game_menus.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "platform/sprite.h"

namespace gomoku {
namespace {

constexpr QSize kToolIconSize{16, 16};

QAction* AddTickable(QMenu& menu, const QString& text) {
  QAction* action = menu.addAction(text);
  action->setCheckable(true);
  return action;
}

void AddTool(QToolBar& bar, QAction* action, const QString& sprite, const QString& toolTip) {
  action->setIcon(QIcon(platform::SpritePath("gomoku/tool_" + sprite)));
  action->setIconVisibleInMenu(!action->isCheckable());
  action->setToolTip(toolTip);
  bar.addAction(action);
  bar.widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

GameMenus::GameMenus(QMainWindow& window) {
  FillGameMenu(*window.menuBar()->addMenu("游戏(&G)"));
  FillSettingsMenu(*window.menuBar()->addMenu("设置(&O)"));
  FillHelpMenu(*window.menuBar()->addMenu("帮助(&H)"));
  AddToolBar(window);
  pointAtLastMove = window.addAction({}, Qt::Key_F5);
}

void GameMenus::FillGameMenu(QMenu& menu) {
  newGame = menu.addAction("开始", Qt::Key_F2);
  resign = menu.addAction("网上认输(&L)");
  offerDraw = menu.addAction("网上求和(&P)");
  takeBack = menu.addAction("悔棋", Qt::Key_F9);
  menu.addSeparator();
  load = menu.addAction("读存档游戏(&R)");
  save = menu.addAction("游戏存档(&W)");
  QMenu* exportMenu = menu.addMenu("导出(&O)");
  exports = {exportMenu->addAction("单色BMP文件(&M)"), exportMenu->addAction("16色BMP文件(&C)"),
             exportMenu->addAction("文本文件(&T)")};
  menu.addSeparator();
  disconnect = menu.addAction("网络断开(&D)");
  exit = menu.addAction("退出(&x)");
}

void GameMenus::FillSettingsMenu(QMenu& menu) {
  againstComputer = AddTickable(menu, "人机对弈(&C)");
  twoPlayers = AddTickable(menu, "双人对弈(&T)");
  network = AddTickable(menu, "网上对弈(&G)...");
  menu.addSeparator();
  QMenu* levelMenu = menu.addMenu("电脑级别");
  FillComputerMenus(*levelMenu, *menu.addMenu("电脑选棋"));
  opening = menu.addAction("专业级开局(&D)...");
  menu.addSeparator();
  renjuTwoPlayer = AddTickable(menu, "双人对弈有禁手(&H)");
  renjuNetwork = AddTickable(menu, "网上对弈有禁手(&J)");
  music = AddTickable(menu, "音乐(&U)");
  moveNumbers = menu.addAction("显示棋子号(&N)...");
}

void GameMenus::FillComputerMenus(QMenu& levelMenu, QMenu& colourMenu) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    if (kLevels[i].level == Level::ProLow) levelMenu.addSeparator();
    levels[i] = AddTickable(levelMenu, QString("%1(&%2)").arg(kLevels[i].name).arg(kLevels[i].key));
  }
  colours = {AddTickable(colourMenu, "电脑执黑(&F)"), AddTickable(colourMenu, "电脑执白(&W)"),
             AddTickable(colourMenu, "轮流执黑(&A)")};
}

void GameMenus::FillHelpMenu(QMenu& menu) {
  help = menu.addAction("帮助主题(&C)");
  menu.addSeparator();
  about = menu.addAction("关于五子棋(&A)...");
  about->setShortcuts({Qt::ALT | Qt::Key_Slash, Qt::ALT | Qt::Key_Question});
}

void GameMenus::AddToolBar(QMainWindow& window) {
  QToolBar& bar = *window.addToolBar(QString());
  bar.setMovable(false);
  bar.setIconSize(kToolIconSize);
  bar.toggleViewAction()->setVisible(false);
  bar.addSeparator();
  AddTool(bar, newGame, "new_game", "开始");
  AddTool(bar, offerDraw, "draw", "网上求和");
  AddTool(bar, resign, "resign", "网上认输");
  AddTool(bar, takeBack, "take_back", "悔棋");
  bar.addSeparator();
  AddTool(bar, load, "load", "读存档游戏");
  AddTool(bar, save, "save", "游戏存档");
  bar.addSeparator();
  AddTool(bar, againstComputer, "computer", "人机对弈");
  AddTool(bar, twoPlayers, "two_players", "双人对弈");
  AddTool(bar, network, "network", "网上对弈");
}

void GameMenus::EnableNetworkMenus(bool online) {
  for (QAction* localOnly : {takeBack, load, againstComputer, twoPlayers, network}) localOnly->setEnabled(!online);
  disconnect->setEnabled(online);
}

// A game on the network can be given up, but not walked away from by starting another.
void GameMenus::EnableGameRunningMenus(bool running) {
  newGame->setEnabled(!running);
  resign->setEnabled(running);
}

void GameMenus::ShowState(const WZ& game, const GomokuSettings& settings, bool mayOfferDraw) {
  const bool online = game.playMode == PlayMode::Network;
  EnableNetworkMenus(online);
  EnableGameRunningMenus(online && !game.IsOver());
  offerDraw->setEnabled(mayOfferDraw);

  againstComputer->setChecked(game.playMode == PlayMode::Computer);
  twoPlayers->setChecked(game.playMode == PlayMode::TwoPlayers);
  network->setChecked(online);
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i]->setChecked(kLevels[i].level == settings.currentLevel);
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i]->setChecked(kColours[i] == settings.computerColour);
  renjuTwoPlayer->setChecked(settings.renjuTwoPlayer);
  renjuNetwork->setChecked(settings.renjuNetwork);
  music->setChecked(settings.musicOn);
}

}  // namespace gomoku
