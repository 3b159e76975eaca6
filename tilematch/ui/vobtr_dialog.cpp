#include "tilematch/ui/vobtr_dialog.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <array>
#include <chrono>
#include <utility>

#include "common/ui/high_score.h"
#include "common/ui/score_dialog.h"
#include "platform/about_box.h"
#include "platform/bitmap_button.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/sprite.h"
#include "platform/system_menu.h"
#include "platform/window.h"
#include "tilematch/ui/contest.h"

namespace tilematch {
namespace {

using namespace std::chrono_literals;

constexpr auto kSilentPathTime = 300ms;
constexpr auto kBonusTime = 3s;

struct StartCommand {
  int difficulty;
  const char* text;
  Qt::Key key;
  const char* buttonFace;
  QPoint buttonPosition;
};

constexpr std::array<StartCommand, 3> kStartCommands{{
    {1, "初级(&E)", Qt::Key_F1, "easy", {257, 180}},
    {2, "中级(&N)", Qt::Key_F2, "normal", {357, 180}},
    {3, "高级(&H)", Qt::Key_F3, "hard", {457, 180}},
}};

// In the order of Bonus::Rank.
constexpr std::array kBonusEffects{Effect::Penalty, Effect::SmallPrize, Effect::LargePrize, Effect::SpecialPrize};

}  // namespace

CVobtrDlg::CVobtrDlg(const common::Random& random)
    : m_random(random),
      m_view(new GameView(m_game, this)),
      m_titleCommands(new QActionGroup(this)),
      m_playCommands(new QActionGroup(this)) {
  setWindowTitle("配对园");
  auto* bar = new QMenuBar(this);
  AddGameMenu(*bar);
  AddOptionsMenu(*bar);
  AddHelpMenu(*bar);
  auto* systemMenu = new platform::SystemMenu(this, platform::SystemMenu::RightClick::BelongsToWindow);
  systemMenu->AddAboutItem("关于配对园(&A)...", [this] { OnAbout(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setMenuBar(bar);
  layout->addWidget(m_view);
  platform::SetUpFixedWindow(this, sizeHint());
  // With no widget to give the focus back to, the menu bar would keep Enter and Esc for good after its first use.
  m_view->setFocusPolicy(Qt::StrongFocus);
  m_view->setFocus();

  m_clock.setTimerType(Qt::PreciseTimer);
  m_clock.callOnTimeout(this, [this] { WhenPathIsGone([this] { OnClockTick(); }); });
  m_pathTimer.setSingleShot(true);
  m_pathTimer.callOnTimeout(this, &CVobtrDlg::OnPathShown);
  m_bonusTimer.setSingleShot(true);
  m_bonusTimer.callOnTimeout(this, &CVobtrDlg::OnBonusShown);
  UpdateCommands();
}

void CVobtrDlg::AddGameMenu(QMenuBar& bar) {
  QMenu& menu = *bar.addMenu("游戏(&G)");
  for (const StartCommand& start : kStartCommands) {
    QAction* command =
        AddCommand(menu, start.text, start.key, *m_titleCommands, [this, &start] { OnStart(start.difficulty); });
    AddButton(command, start.buttonFace, start.buttonPosition, common::kLevelNames.at(start.difficulty - 1));
  }
  menu.addSeparator();
  AddCommand(menu, "放弃(&Q)", Qt::Key_F12, *m_playCommands, [this] { OnGiveUp(); });
  menu.addSeparator();
  QAction* contest = AddCommand(menu, "互联网对战(&I)", Qt::Key_F4, *m_titleCommands, [this] { OnContest(); });
  AddButton(contest, "contest", {298, 220}, "与互联网网友比赛谁连的快");
  menu.addSeparator();
  menu.addAction("退出(&x)", this, &QDialog::reject);
}

void CVobtrDlg::AddOptionsMenu(QMenuBar& bar) {
  QMenu& menu = *bar.addMenu("选项(&S)");
  QAction* hint = AddCommand(menu, "提示(&I)", Qt::Key_F5, *m_playCommands, [this] { OnHint(); });
  AddButton(hint, "hint", {140, 33}, "提示连接方法");
  QAction* reshuffle = AddCommand(menu, "重新洗牌(&R)", Qt::Key_F6, *m_playCommands, [this] { OnReshuffle(); });
  AddButton(reshuffle, "reshuffle", {0, 33}, "重新排列图案");

  QAction* music = menu.addAction("音乐开关(&M)", this, [this](bool on) { m_audio.SetMusicOn(on); });
  music->setCheckable(true);
  music->setChecked(m_audio.IsMusicOn());
  QAction* sound = menu.addAction("音效开关(&S)", this, [this](bool on) { m_audio.SetSoundOn(on); });
  sound->setCheckable(true);
  sound->setChecked(m_audio.IsSoundOn());

  menu.addAction("排行榜(&N)...", this, [this] { common::CScoreDlg(this, m_scores, m_game.Board().Level()).exec(); });
}

void CVobtrDlg::AddHelpMenu(QMenuBar& bar) {
  QMenu& menu = *bar.addMenu("帮助(&A)");
  menu.addAction("游戏说明(&P)", this, [this] { platform::ShowHelp(this, platform::ProgramFile("help/vobtr.html")); });
  menu.addAction("关于(&A)...", this, &CVobtrDlg::OnAbout);
}

QAction* CVobtrDlg::AddCommand(QMenu& menu, const QString& text, Qt::Key key, QActionGroup& group,
                               const Handler& handler) {
  QAction* command = menu.addAction(text, key, this, [this, handler] { WhenPathIsGone(handler); });
  command->setAutoRepeat(false);  // A key held down must not spend every hint.
  return group.addAction(command);
}

// The button shows while its command is enabled.
void CVobtrDlg::AddButton(QAction* command, const QString& face, QPoint position, const QString& toolTip) {
  auto* button = new platform::BitmapButton(platform::LoadSprite("tilematch/buttons/" + face), toolTip, m_view);
  button->move(position);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, command, &QAction::trigger);
  connect(command, &QAction::enabledChanged, button, &QWidget::setVisible);
}

void CVobtrDlg::UpdateCommands() {
  m_titleCommands->setEnabled(!m_game.IsPlaying());
  m_playCommands->setEnabled(m_game.IsPlaying());
  m_view->update();
}

void CVobtrDlg::mousePressEvent(QMouseEvent* event) {
  const QPoint point = m_view->mapFromParent(event->pos());
  if (event->button() == Qt::LeftButton) WhenPathIsGone([this, point] { OnLeftButton(point); });
  if (event->button() == Qt::RightButton) WhenPathIsGone([this] { OnRightButton(); });
}

void CVobtrDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QDialog::keyPressEvent(event);
  WhenPathIsGone([this] {
    m_game.SetPaused(true);
    showMinimized();
  });
}

void CVobtrDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) m_game.SetPaused(false);
  QDialog::changeEvent(event);
}

// The game stands still while a path is shown, but a quick player's next click must not be lost, nor a tick.
void CVobtrDlg::WhenPathIsGone(const Handler& handler) {
  if (m_game.Path()) {
    m_waitingForPath.push_back(handler);
  } else {
    handler();
  }
}

void CVobtrDlg::OnPathShown() {
  const TileGame::Outcome outcome = m_game.RemovePair();
  m_view->update();
  ShowOutcome(outcome);
  // One of these may join the next pair, and then the rest wait again.
  for (const Handler& handler : std::exchange(m_waitingForPath, {})) WhenPathIsGone(handler);
}

void CVobtrDlg::ShowOutcome(TileGame::Outcome outcome) {
  switch (outcome) {
    case TileGame::Outcome::PlayOn:
      break;
    case TileGame::Outcome::BonusDrawn:
      m_audio.Play(kBonusEffects.at(static_cast<std::size_t>(m_game.ShownBonus()->rank)));
      m_bonusTimer.start(kBonusTime);
      break;
    case TileGame::Outcome::Reshuffled:
      m_audio.Play(Effect::Reshuffle);
      break;
    case TileGame::Outcome::StageCleared:
      OnStageCleared();
      break;
    case TileGame::Outcome::AllCleared:
      GameOver(Effect::AllCleared, QString("恭喜你，全部过关了!\n\n另加%1分.").arg(m_game.StageBonus()), "结束");
      break;
    case TileGame::Outcome::Stuck:
      GameOver(Effect::Defeat, "没有可消除的牌!", "失败");
      break;
  }
}

void CVobtrDlg::OnStart(int difficulty) {
  m_game.Start(difficulty);
  m_clock.start(DifficultyOf(difficulty).tick);
  UpdateCommands();
}

void CVobtrDlg::OnGiveUp() {
  m_clock.stop();
  m_game.GiveUp();
  UpdateCommands();
}

void CVobtrDlg::OnContest() {
  if (EnterContest(this)) reject();
}

void CVobtrDlg::OnHint() {
  if (!m_game.ShowHint()) return;
  m_audio.Play(Effect::Hint);
  m_view->update();
}

void CVobtrDlg::OnReshuffle() {
  if (!m_game.Reshuffle()) return;
  m_audio.Play(Effect::Reshuffle);
  m_view->update();
}

void CVobtrDlg::OnAbout() {
  platform::ShowAboutBox(this, {"关于配对园", {"配对园 版本:3.08", "岚川棋牌社", "2026年12月"}});
}

void CVobtrDlg::OnLeftButton(QPoint point) {
  switch (m_game.Click(m_game.Board().CellFromPoint({point.x(), point.y()}))) {
    case TileGame::ClickResult::Ignored:
    case TileGame::ClickResult::Unselected:
      break;
    case TileGame::ClickResult::Selected:
      m_audio.Play(Effect::Select);
      break;
    case TileGame::ClickResult::NoPath:
      m_audio.Play(Effect::NoPath);
      break;
    case TileGame::ClickResult::OtherKind:
      m_audio.Play(Effect::Mismatch);
      break;
    case TileGame::ClickResult::Joined: {
      const std::chrono::milliseconds soundTime = m_audio.Play(Effect::Pair);
      m_pathTimer.start(soundTime > 0ms ? soundTime : kSilentPathTime);
      m_view->update();
    }
  }
  m_view->RedrawMarks();
}

void CVobtrDlg::OnRightButton() {
  if (!m_game.DropSelection()) return;
  m_audio.Play(Effect::Mismatch);
  m_view->RedrawMarks();
}

void CVobtrDlg::OnClockTick() {
  const TileGame::TickResult result = m_game.Tick();
  if (result == TileGame::TickResult::Ticked) m_view->RedrawTimeBar();
  if (result == TileGame::TickResult::TimeOut) GameOver(Effect::Defeat, "时间到!\n\n加时间能量100分.", "失败");
}

void CVobtrDlg::OnBonusShown() {
  m_game.HideBonus();
  m_view->update();
}

void CVobtrDlg::OnStageCleared() {
  m_waitingForPath.clear();  // It was meant for the old board.
  m_audio.Play(Effect::StageCleared);
  platform::ShowMessage(this, QString("过关了!另加%1分.\n\n进入第%2关.").arg(m_game.StageBonus()).arg(m_game.Stage()),
                        "成功");
  m_game.NextStage();
  m_view->update();
}

void CVobtrDlg::GameOver(Effect effect, const QString& text, const QString& caption) {
  m_waitingForPath.clear();
  m_view->update();
  m_audio.Play(effect);
  platform::ShowMessage(this, text, caption);
  common::CheckHighScore(this, m_scores, m_game.Score(), m_game.Board().Level());
  OnGiveUp();
}

}  // namespace tilematch
