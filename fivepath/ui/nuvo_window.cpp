#include "fivepath/ui/nuvo_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <ctime>
#include <new>
#include <utility>

#include "fivepath/ui/board_view.h"
#include "platform/about_box.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace fivepath {
namespace {

constexpr std::array kLevelItems{std::pair(Level::Easy, "初级(&B)"), std::pair(Level::Medium, "中级(&I)"),
                                 std::pair(Level::Hard, "高级(&E)")};

constexpr std::array kDirectionItems{std::pair(Direction::Up, "上(&U)"), std::pair(Direction::Down, "下(&D)"),
                                     std::pair(Direction::Left, "左(&L)"), std::pair(Direction::Right, "右(&R)")};

struct Announcements {
  const char* capture;
  const char* captureCaption;
  const char* win;
};

constexpr Announcements kForPlayer{"厉害!", "吃子了", "你赢了!"};
constexpr Announcements kForComputer{"笨蛋!", "子被吃", "你输了!"};

}  // namespace

NuvoWindow::NuvoWindow() : m_view(new BoardView(m_game, this)) {
  setWindowTitle("走阵戏");
  setCentralWidget(m_view);
  m_view->setFocus();  // Or the menu bar would keep the keyboard after its first use.
  AddGameMenu();
  AddPieceMenu();
  AddDirectionMenu();
  AddHelpMenu();
  resize(sizeHint());
  platform::CentreOnScreen(this);

  connect(m_view, &BoardView::PieceClicked, this, &NuvoWindow::SelectPiece);
  connect(m_view, &BoardView::TargetClicked, this, &NuvoWindow::PlayerStep);
  ShowState();
}

// ---- Menus ----

void NuvoWindow::AddGameMenu() {
  QMenu* menu = menuBar()->addMenu("游戏(&G)");
  menu->addAction("开始新游戏(&N)", this, &NuvoWindow::OnNewGame);
  menu->addSeparator();
  auto* levels = new QActionGroup(this);
  for (const auto& [level, text] : kLevelItems) {
    QAction* item = levels->addAction(menu->addAction(text, this, [this, chosen = level] { m_game.SetLevel(chosen); }));
    item->setCheckable(true);
    item->setChecked(level == m_game.CurrentLevel());
  }
  menu->addSeparator();
  menu->addAction("退出(&X)", this, &QWidget::close);
}

void NuvoWindow::AddPieceMenu() {
  QMenu* menu = menuBar()->addMenu("选子(&S)");
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    m_pieceItems[piece] = menu->addAction(QString("&%1").arg(piece + 1), this, [this, piece] { SelectPiece(piece); });
    m_pieceItems[piece]->setCheckable(true);
  }
}

void NuvoWindow::AddDirectionMenu() {
  QMenu* menu = menuBar()->addMenu("走子方向(&D)");
  for (int i = 0; i < kDirectionCount; ++i) {
    m_directionItems[i] =
        menu->addAction(kDirectionItems[i].second, this, [this, i] { PlayerStep(kDirectionItems[i].first); });
  }
}

void NuvoWindow::AddHelpMenu() {
  QMenu* menu = menuBar()->addMenu("帮助(&H)");
  menu->addAction("说明书(&I)", this, [this] { platform::ShowHelp(this, "help/nuvo.html"); });
  menu->addAction("关于(&A)...", this, [this] {
    platform::ShowAboutBox(
        this, {.caption = "关于走阵戏", .lines = {"走 阵 戏  (版本2.00)", "岚川棋牌社"}, .button = "确认(&O)"});
  });
}

void NuvoWindow::ShowState() {
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    m_pieceItems[piece]->setEnabled(m_game.CanSelect(piece));
    m_pieceItems[piece]->setChecked(m_game.Selection() == piece);
  }
  for (int i = 0; i < kDirectionCount; ++i) {
    m_directionItems[i]->setEnabled(m_game.Target(kDirectionItems[i].first).has_value());
  }
  m_view->repaint();
}

// ---- The course of a game ----

void NuvoWindow::OnNewGame() {
  if (platform::AskYesNo(this, "结束现在游戏,开始新游戏吗?", "开始新游戏")) NewGame();
}

void NuvoWindow::NewGame() {
  m_game.NewGame();
  ShowState();
}

void NuvoWindow::SelectPiece(int piece) {
  m_game.SelectPiece(piece);
  ShowState();
}

void NuvoWindow::PlayerStep(Direction direction) {
  m_view->unsetCursor();
  try {
    const FivePathGame::StepResult result = m_game.PlayerStep(direction);
    Announce(Side::Player, result);
    if (!result.won) Announce(Side::Computer, ComputerStep());
  } catch (const std::bad_alloc&) {
    platform::ShowMessage(this, "Out of memory!");
    close();
  }
}

FivePathGame::StepResult NuvoWindow::ComputerStep() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);
  return m_game.ComputerStep(std::time(nullptr) % 2 != 0);
}

// Shows the step and what came of it. The end of one game is the start of the next.
void NuvoWindow::Announce(Side mover, FivePathGame::StepResult result) {
  ShowState();
  const Announcements& texts = mover == Side::Player ? kForPlayer : kForComputer;
  if (result.captures > 0) platform::ShowMessage(this, texts.capture, texts.captureCaption);
  if (!result.won) return;
  platform::ShowMessage(this, texts.win, "游戏结束");
  NewGame();
}

}  // namespace fivepath
