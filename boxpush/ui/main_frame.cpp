#include "boxpush/ui/main_frame.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <chrono>

#include "boxpush/ui/child_view.h"
#include "platform/about_box.h"
#include "platform/audio.h"
#include "platform/sprite.h"
#include "platform/view_focus.h"
#include "platform/window.h"

namespace boxpush {
namespace {

constexpr int kSoundSlot = 1;
constexpr QSize kToolPictureSize{16, 15};
constexpr int kStepPaneWidth = 55;
constexpr int kClockPaneWidth = 40;

}  // namespace

CMainFrame::CMainFrame(CBoxBoard& board)
    : m_board(board),
      m_view(new CChildView(board)),
      m_stepPane(AddPane("steps", kStepPaneWidth)),
      m_clockPane(AddPane("clock", kClockPaneWidth)) {
  m_music.SetOn(m_settings.Read(kSoundSlot).value_or(1) != 0);
  setCentralWidget(m_view);
  m_view->setFocus();
  statusBar()->setSizeGripEnabled(false);
  statusBar()->setContentsMargins(2, 0, 6, 0);
  setContextMenuPolicy(Qt::NoContextMenu);  // Qt's own would hide the tool bar.
  AddCommands();
  platform::KeepFocusOnView(this, m_view);

  connect(m_view, &CChildView::LevelStarted, this, &CMainFrame::OnLevelStarted);
  connect(m_view, &CChildView::BoardChanged, this, &CMainFrame::ShowProgress);
  connect(m_view, &CChildView::SolvedByKey, this, [this] {
    if (m_music.IsOn()) platform::PlayWaveOrBeep("win.wav");
  });
  auto* clockTimer = new QTimer(this);
  connect(clockTimer, &QTimer::timeout, this, &CMainFrame::OnClockTick);
  clockTimer->start(std::chrono::seconds(1));

  m_view->OnRestart();
  platform::SetUpFixedWindow(this, sizeHint());
  // From here on the size follows the level, and the side on which the tool bar is docked.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QAction* CMainFrame::AddCommand(const QString& text, const QString& prompt, const QString& icon,
                                std::function<void()> handler) {
  auto* action = new QAction(text, this);
  action->setStatusTip(prompt);
  action->setToolTip(prompt);
  if (!icon.isEmpty()) action->setIcon(QIcon(platform::SpritePath("boxpush/" + icon)));
  action->setIconVisibleInMenu(false);  // A picture would take the place of the check mark.
  connect(action, &QAction::triggered, this, std::move(handler));
  return action;
}

void CMainFrame::AddCommands() {
  QAction* restart = AddCommand("重新开始(&R)", "重新开始", "restart", [this] { m_view->OnRestart(); });
  m_undo = AddCommand("悔一步(&U)", "悔一步", "undo", [this] { m_view->OnUndo(); });
  QAction* select = AddCommand("选关(&L)...", "选关", "select_level", [this] { m_view->OnSelectLevel(); });
  QAction* sound = AddCommand("声音(&S)", "声音", "sound", [this] { OnSound(); });
  QAction* about = AddCommand("关于(&A)...", "关于", "about", [this] { OnAbout(); });
  QAction* exit = AddCommand("退出(&x)", "退出", {}, [this] { close(); });
  restart->setShortcut(Qt::Key_F2);
  m_undo->setShortcuts({Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace});
  select->setShortcut(Qt::Key_F3);
  sound->setCheckable(true);
  sound->setChecked(m_music.IsOn());

  QMenu* menu = menuBar()->addMenu("游戏(&G)");
  menu->addActions({restart, m_undo, select, sound, about, exit});
  for (QAction* action : {select, about, exit}) menu->insertSeparator(action);

  QToolBar* toolBar = addToolBar("搬仓工");
  toolBar->setFloatable(false);  // As a window of its own it would take the arrow keys from the view.
  toolBar->setIconSize(kToolPictureSize);
  toolBar->addActions({restart, select, m_undo, sound, about});
  toolBar->insertSeparator(sound);
}

// The pane grows beyond `width` where its text needs that.
QLabel* CMainFrame::AddPane(const QString& name, int width) {
  auto* pane = new QLabel;
  pane->setObjectName(name);
  pane->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pane->setMinimumWidth(width);
  statusBar()->addPermanentWidget(pane);
  return pane;
}

void CMainFrame::OnLevelStarted() {
  setWindowTitle(QString::asprintf("搬仓工 : 第%d关", m_board.LevelNumber()));
  m_clock = {};
}

void CMainFrame::OnClockTick() {
  m_clock.Tick(m_board.StepCount());
  ShowProgress();
}

void CMainFrame::OnSound() {
  m_music.SetOn(!m_music.IsOn());
  m_settings.Write(kSoundSlot, {m_music.IsOn() ? 1 : 0});
}

void CMainFrame::OnAbout() { platform::ShowAboutBox(this, {"关于搬仓工", {"搬仓工: V1.32", "岚川棋牌社", "2009-11"}}); }

void CMainFrame::ShowProgress() {
  m_stepPane->setText(QString::asprintf("%4d 步", m_board.StepCount()));
  m_clockPane->setText(QString::asprintf("%02d:%02d", m_clock.Minutes(), m_clock.Seconds()));
  m_undo->setEnabled(m_board.CanUndo());
}

}  // namespace boxpush
