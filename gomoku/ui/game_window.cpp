#include "gomoku/ui/game_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "gomoku/ui/board_view.h"
#include "gomoku/ui/connect_dialog.h"
#include "gomoku/ui/export_dialog.h"
#include "gomoku/ui/game_files.h"
#include "gomoku/ui/messages.h"
#include "gomoku/ui/setting_dialogs.h"
#include "platform/about_box.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/view_focus.h"
#include "platform/window.h"

namespace gomoku {
namespace {

const char* RuleText(bool renju) { return renju ? "有禁手规则" : "无禁手规则"; }

const char* NameOf(Level level) {
  const auto* entry = std::ranges::find(kLevels, level, &LevelName::level);
  return (entry == kLevels.end() ? kLevels.front() : *entry).name;
}

}  // namespace

GameWindow::GameWindow(const GomokuSettings& settings, const common::Random& random)
    : m_settings(settings),
      m_random(random),
      m_flow(m_game, m_settings, m_random, ReadBook),
      m_view(new BoardView(m_game, m_settings)),
      m_status(new QLabel) {
  setWindowTitle("五子棋");
  setCentralWidget(m_view);
  m_view->setFocus();
  m_status->setObjectName("status");
  m_status->setTextFormat(Qt::PlainText);
  m_status->setIndent(6);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(m_status, 1);
  platform::SetUpFixedWindow(this, sizeHint());

  BindGameCommands();
  BindSettingCommands();
  platform::KeepFocusOnView(this, m_view);
  connect(m_view, &BoardView::MoveChosen, this, &GameWindow::OnMoveChosen);
  connect(&m_lan, &LanSession::Changed, this, &GameWindow::PlayOn);
  m_music.SetOn(m_settings.musicOn);
  OnNewGame();
}

void GameWindow::Bind(QAction* action, std::function<void()> command) {
  connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
    command();
    ShowState();
  });
}

void GameWindow::BindGameCommands() {
  Bind(m_menus.newGame, [this] { OnNewGame(); });
  Bind(m_menus.resign, [this] { m_lan.NetResign(); });
  Bind(m_menus.offerDraw, [this] { m_lan.Game().NetOfferDraw(); });
  Bind(m_menus.takeBack, [this] { OnTakeBack(); });
  Bind(m_menus.load, [this] { OnLoadGame(); });
  Bind(m_menus.save, [this] { SaveGame(this, m_game); });
  for (const ExportMode mode : {ExportMode::OneBitPicture, ExportMode::SixteenColourPicture, ExportMode::Text}) {
    Bind(m_menus.exports[static_cast<int>(mode)], [this, mode] {
      ExportDialog(this, {m_game, m_settings}, mode).exec();
    });
  }
  Bind(m_menus.disconnect, [this] { m_lan.Disconnect(); });
  Bind(m_menus.exit, [this] { close(); });
  Bind(m_menus.pointAtLastMove, [this] { m_view->PointAtLastMove(); });
  Bind(m_menus.help, [this] { platform::ShowHelp(this, "help/index.html"); });
  Bind(m_menus.about, [this] { OnAbout(); });
}

void GameWindow::BindSettingCommands() {
  Bind(m_menus.againstComputer, [this] { OnSwitchToComputer(); });
  Bind(m_menus.twoPlayers, [this] { OnSwitchToTwoPlayers(); });
  Bind(m_menus.network, [this] { OnNetwork(); });
  for (std::size_t i = 0; i < kLevels.size(); ++i) Bind(m_menus.levels[i], [this, i] { OnLevel(kLevels[i].level); });
  for (std::size_t i = 0; i < GameMenus::kColours.size(); ++i) {
    Bind(m_menus.colours[i],
         [this, i] { ChangeSetting(Slot::ComputerColour, m_settings.computerColour, GameMenus::kColours[i]); });
  }
  Bind(m_menus.opening, [this] { OnOpening(); });
  Bind(m_menus.renjuTwoPlayer,
       [this] { ChangeSetting(Slot::RenjuTwoPlayer, m_settings.renjuTwoPlayer, !m_settings.renjuTwoPlayer); });
  Bind(m_menus.renjuNetwork,
       [this] { ChangeSetting(Slot::RenjuNetwork, m_settings.renjuNetwork, !m_settings.renjuNetwork); });
  Bind(m_menus.music, [this] { OnMusic(); });
  Bind(m_menus.moveNumbers, [this] { OnMoveNumbers(); });
}

void GameWindow::OnMoveChosen() {
  const ForbiddenKind foul = IsOnline() ? m_lan.Game().NetPlayMove() : m_flow.HumanMoved();
  PlayOn();
  ReportFoul(this, foul, m_game.playMode == PlayMode::TwoPlayers ? "黑棋输了。" : "你输了。");
}

void GameWindow::PlayOn() {
  if (m_game.playMode != PlayMode::Computer) m_bookOpening = 0;
  ShowState();
  if (m_flow.IsComputersTurn()) ComputerMove();
  if (m_game.playMode != PlayMode::TwoPlayers) m_view->BlinkLastMove();
}

void GameWindow::ComputerMove() {
  m_view->repaint();  // The human's stone must show while the computer thinks.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ForbiddenKind foul = m_flow.ComputerMove();
  QApplication::restoreOverrideCursor();
  m_view->DiscardQueuedClicks();
  ShowState();
  if (foul != ForbiddenKind::None) platform::ShowMessage(this, "你赢了!", "结束");
}

void GameWindow::OnNewGame() {
  if (m_flow.IsUnderWay() && !platform::AskYesNo(this, "结束现在游戏重新开始吗?", "开始新游戏")) return;
  if (IsOnline()) {
    m_lan.Game().NewGame();
  } else {
    m_bookOpening = m_flow.NewGame();
  }
  PlayOn();
  m_game.ResetMarks();
}

void GameWindow::OnTakeBack() {
  m_flow.TakeBack();
  PlayOn();
}

void GameWindow::OnLoadGame() {
  const std::optional<WZ> saved = LoadGame(this);
  // A guest may have announced itself while the file was being chosen.
  if (!saved || IsOnline()) return;
  m_flow.Resume(*saved);
  m_bookOpening = 0;
  PlayOn();
}

void GameWindow::OnSwitchToComputer() {
  m_flow.SwitchToComputer();
  PlayOn();
}

void GameWindow::OnSwitchToTwoPlayers() {
  m_flow.SwitchToTwoPlayers();
  PlayOn();
}

void GameWindow::OnNetwork() {
  m_flow.LeaveBook();
  m_menus.againstComputer->setChecked(false);
  m_menus.twoPlayers->setChecked(false);
  ConnectDialog(this, m_lan, m_settings.renjuNetwork).exec();
  PlayOn();
}

void GameWindow::OnLevel(Level level) {
  ChangeSetting(Slot::Level, m_settings.currentLevel, level);
  m_flow.LeaveBook();
  m_bookOpening = 0;
}

void GameWindow::OnOpening() {
  OpeningDialog dialog(this, m_settings.openingChoice);
  if (dialog.exec() != QDialog::Accepted) return;
  ChangeSetting(Slot::Opening, m_settings.openingChoice, dialog.OpeningChoice());
}

void GameWindow::OnMusic() {
  ChangeSetting(Slot::Music, m_settings.musicOn, !m_settings.musicOn);
  m_music.SetOn(m_settings.musicOn);
}

void GameWindow::OnMoveNumbers() {
  MoveNumberDialog dialog(this, m_settings);
  if (dialog.exec() != QDialog::Accepted) return;
  if (const auto from = dialog.NumberFrom()) ChangeSetting(Slot::NumberFrom, m_settings.numberFrom, *from);
  if (const auto base = dialog.NumberBase()) ChangeSetting(Slot::NumberBase, m_settings.numberBase, *base);
}

void GameWindow::OnAbout() {
  platform::ShowAboutBox(this, {"关于五子棋", {"五子棋  版本:2.40", "岚川工作室", "中国 · 岚川", "版权所有 © 2026"}});
}

void GameWindow::ShowState() {
  m_menus.ShowState(m_game, m_settings, m_lan.Game().MayOfferDraw());
  ShowStatus();
  m_view->RedrawBoard();
}

void GameWindow::ShowStatus() {
  QStringList words;
  if (m_game.playMode == PlayMode::TwoPlayers) {
    words = QStringList{"双人对弈", RuleText(m_settings.renjuTwoPlayer)};
  } else if (IsOnline()) {
    words =
        QStringList{"网上对弈", LanSession::LocalName() + ':' + m_lan.PeerName(), RuleText(m_lan.Game().NetRenju())};
  } else {
    words = QStringList{"人机对弈", m_game.sideFlag ? "电脑执黑" : "电脑执白", NameOf(m_settings.currentLevel)};
    if (m_bookOpening > 0) words += kOpeningNames[m_bookOpening - 1];
  }
  m_status->setText(words.join(' '));
}

}  // namespace gomoku
