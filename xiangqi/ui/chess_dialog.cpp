#include "xiangqi/ui/chess_dialog.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "platform/about_box.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/system_menu.h"
#include "platform/window.h"
#include "xiangqi/ui/board_view.h"

namespace xiangqi {
namespace {

using std::chrono::milliseconds;

constexpr std::array<const char*, kLevels.size()> kLevelNames{"初级(&C)", "中级(&Z)", "高级(&G)"};
constexpr QRect kRestartButton{187, 242, 88, 29};  // In the middle of the river.

// Thinking blocks the window. This is time for the desktop to show it whole first, also where a menu or a box just was.
constexpr milliseconds kThinkDelay{40};

milliseconds Now() {
  return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

const char* EndingText(Ending ending) {
  switch (ending) {
    case Ending::HumanWon:
      return "祝贺你取得胜利！";
    case Ending::ComputerWon:
      return "请再接再厉！";
    case Ending::HumanKeptChecking:
      return "长打作负，请不要气馁！";
    case Ending::ComputerKeptChecking:
      return "电脑长打作负，祝贺你取得胜利！";
    case Ending::Repetition:
      return "双方不变作和，辛苦了！";
    case Ending::MoveLimit:
      return "超过自然限着作和，辛苦了！";
  }
  Q_UNREACHABLE();
}

}  // namespace

CChessDlg::CChessDlg(const common::Random& random)
    : m_random(random), m_game(m_random, Now), m_view(new BoardView(m_game, this)) {
  OnInitDialog();
  LoadSettings();
  NewGame();
}

void CChessDlg::OnInitDialog() {
  setWindowTitle("青石棋局");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setMenuBar(MakeMenuBar());
  layout->addWidget(m_view);
  platform::SetUpFixedWindow(this, sizeHint());
  (new platform::SystemMenu(this))->AddAboutItem("关于青石棋局(&A)...", [this] { OnAbout(); });
  AddRestartButton();
  // With nothing to hand the keyboard back to, the menu bar would keep it after its first use and swallow Escape.
  m_view->setFocusPolicy(Qt::StrongFocus);
  m_view->setFocus();

  connect(m_view, &BoardView::Clicked, this, &CChessDlg::OnLButtonDown);
  m_thinkDelay.setSingleShot(true);
  m_thinkDelay.callOnTimeout(this, &CChessDlg::ComputerMove);
}

// ---- Menus and settings ----

QMenuBar* CChessDlg::MakeMenuBar() {
  auto* bar = new QMenuBar(this);
  QMenu* game = bar->addMenu("游戏(&G)");
  game->addAction("新棋局(&N)", this, &CChessDlg::NewGame);
  game->addAction("结束棋局(&E)", this, &CChessDlg::OnEndGame);
  game->addSeparator();
  game->addAction("关于(&A)...", this, &CChessDlg::OnAbout);
  game->addAction("退出(&x)", this, &QDialog::reject);
  AddSettingsMenu(bar);
  return bar;
}

void CChessDlg::AddSettingsMenu(QMenuBar* bar) {
  QMenu* menu = bar->addMenu("设置(&S)");
  m_levelItems = new QActionGroup(this);
  for (const char* name : kLevelNames) m_levelItems->addAction(menu->addAction(name, this, &CChessDlg::SaveSettings));
  menu->addSeparator();
  m_computerRedItem = menu->addAction("电脑执红(&R)", this, &CChessDlg::SaveSettings);
  m_twoPlayersItem = menu->addAction("双人对弈(&M)");
  m_musicItem = menu->addAction("音乐(&Y)", this, &CChessDlg::OnMusic);
  for (QAction* item : menu->actions()) item->setCheckable(!item->isSeparator());
}

void CChessDlg::AddRestartButton() {
  m_restart = new QPushButton("重新开始", m_view);
  m_restart->setGeometry(kRestartButton);
  m_restart->setDefault(true);
  connect(m_restart, &QPushButton::clicked, this, &CChessDlg::OnRestart);
}

void CChessDlg::LoadSettings() {
  const ChessSettings settings = m_config.Read();
  if (settings.level) m_levelItems->actions().at(*settings.level)->setChecked(true);
  m_computerRedItem->setChecked(settings.computerRed);
  m_musicItem->setChecked(settings.music);
  m_music.SetOn(settings.music);
}

void CChessDlg::SaveSettings() { m_config.Write({MarkedLevel(), m_computerRedItem->isChecked(), m_music.IsOn()}); }

// The first level if none is marked.
int CChessDlg::MarkedLevel() const {
  return std::max(0, static_cast<int>(m_levelItems->actions().indexOf(m_levelItems->checkedAction())));
}

Level CChessDlg::ReadLevel() const { return kLevels.at(MarkedLevel()); }

Players CChessDlg::ReadPlayers() const {
  if (m_twoPlayersItem->isChecked()) return Players::TwoHumans;
  return m_computerRedItem->isChecked() ? Players::ComputerRed : Players::HumanRed;
}

// ---- What the player does ----

void CChessDlg::NewGame() {
  if (m_game.IsRunning() && !platform::AskYesNo(this, "结束游戏重新开始吗?", "新棋局")) return;
  m_game.Position().ResetToOpening();
  m_startBoard = m_game.Position().Squares();
  StartGame();
}

void CChessDlg::OnRestart() {
  m_game.Position().SetUpFromBoard(m_startBoard);
  StartGame();
}

void CChessDlg::OnEndGame() {
  if (m_game.IsRunning() && !platform::AskYesNo(this, "这一局结束吗?", "结束")) return;
  EndGame();
}

void CChessDlg::OnMusic(bool on) {
  m_music.SetOn(on);
  SaveSettings();
}

void CChessDlg::OnAbout() { platform::ShowAboutBox(this, {"关于青石棋局", {"青石棋局", "岚川棋牌社"}}); }

void CChessDlg::OnLButtonDown(Square square) {
  const ChessGame::ClickResult result = m_game.Click(square);
  if (result == ChessGame::ClickResult::Selected) m_view->StartPulse();
  if (result == ChessGame::ClickResult::Moved) ContinueGame();
}

// ---- The course of a game ----

void CChessDlg::StartGame() {
  m_game.Start(ReadPlayers(), ReadLevel());
  UpdateControls();
  ContinueGame();
}

void CChessDlg::ContinueGame() {
  m_view->repaint();
  if (CheckGameEnd()) {
    EndGame();
  } else if (m_game.State() == GameState::ComputerThinking) {
    platform::AfterFirstWindow(this, [this] { m_thinkDelay.start(kThinkDelay); });
  }
}

void CChessDlg::ComputerMove() {
  if (m_game.State() != GameState::ComputerThinking) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Move move = m_game.Think();
  QApplication::restoreOverrideCursor();

  // Clicks have queued up meanwhile. Delivered now, while it is still the computer's turn, they are ignored. Keys may
  // end the game or start another, though, and then the move is no longer wanted.
  QApplication::processEvents();
  if (m_game.State() != GameState::ComputerThinking || m_thinkDelay.isActive()) return;
  m_game.PlayComputerMove(move);
  ContinueGame();
}

bool CChessDlg::CheckGameEnd() {
  const std::optional<Ending> ending = m_game.Verdict();
  if (ending) platform::ShowMessage(this, EndingText(*ending), "本局结束");
  return ending.has_value();
}

void CChessDlg::EndGame() {
  m_game.End();
  UpdateControls();
  m_view->update();
}

// Level and sides are fixed while a game runs.
void CChessDlg::UpdateControls() {
  const bool betweenGames = !m_game.IsRunning();
  m_restart->setVisible(betweenGames);
  m_levelItems->setEnabled(betweenGames);
  m_computerRedItem->setEnabled(betweenGames);
  m_twoPlayersItem->setEnabled(betweenGames);
}

}  // namespace xiangqi
