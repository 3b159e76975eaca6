#include "bubbles/ui/yuw_dialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <chrono>

#include "platform/message_box.h"

namespace bubbles {
namespace {

using namespace std::chrono_literals;
using Event = BubbleGame::Event;

constexpr auto kFlightInterval = 10ms;
constexpr auto kAnimationInterval = 100ms;
constexpr QPoint kNewGameButton{540, 487};
constexpr QPoint kHighScoresButton{655, 487};

constexpr std::array<common::EventSound<Event>, 6> kSounds{{
    {Event::LevelStarted, "start.wav"},
    {Event::Shot, "shoot.wav"},
    {Event::Stopped, "stop.wav"},
    {Event::Popped, "die.wav"},
    {Event::LevelWon, "win.wav"},
    {Event::GameOver, "lose.wav"},
}};

}  // namespace

CYuwDlg::CYuwDlg(const common::Random& random)
    : PuzzleDialog({.title = "彩球阵",
                    .size = kWindowSize,
                    .scoreFile = "score.yuw",
                    .aboutItem = "关于彩球阵(&A)...",
                    .about = {"关于彩球阵", {"彩球阵 版本:1.01", "岚川棋牌社", "2009年11月"}},
                    .missingSound = MissingSound::Beeps}),
      m_random(random) {
  AddButtons();
  connect(&m_flightTimer, &QTimer::timeout, this, &CYuwDlg::OnFlightTick);
  TickEvery(kAnimationInterval, [this] { OnAnimationTick(); });
  TickEvery(1s, [this] { OnClockTick(); });
}

void CYuwDlg::AddButtons() {
  AddBitmapButton("bubbles/button_start", "开始游戏", kNewGameButton, [this] { OnNewGame(); })->setDefault(true);
  AddBitmapButton("bubbles/button_scores", "查看得分排行榜", kHighScoresButton, [this] { OnHighScores(); });
  for (auto* button : findChildren<QPushButton*>()) button->installEventFilter(this);
}

void CYuwDlg::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  m_painter.Paint(painter, m_game);
}

void CYuwDlg::keyPressEvent(QKeyEvent* event) {
  if (!HandleGameKey(event->key())) QDialog::keyPressEvent(event);
}

// The button that has the focus would take the space bar for a click, and the arrows for moving the focus.
bool CYuwDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleGameKey(static_cast<QKeyEvent*>(event)->key())) return true;
  return QDialog::eventFilter(watched, event);
}

bool CYuwDlg::HandleGameKey(int key) {
  if (key == Qt::Key_Space || key == Qt::Key_Up) {
    Present(m_game.Shoot());
  } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
    m_game.Turn(key == Qt::Key_Left ? Side::Left : Side::Right);
    update(kLauncherArea);
  } else {
    return false;
  }
  return true;
}

void CYuwDlg::OnNewGame() {
  if (m_game.IsPlaying() && !ConfirmRestart()) return;
  Present(m_game.Start());
}

void CYuwDlg::OnFlightTick() {
  const QRect before = BubbleRect(m_game.Field().CurrentPosition());
  const Event event = m_game.TickFlight();
  update(before | BubbleRect(m_game.Field().CurrentPosition()));
  Present(event);
}

void CYuwDlg::OnAnimationTick() {
  if (!m_game.Field().IsAnimating()) return;
  m_game.TickAnimation();
  update();
}

void CYuwDlg::OnClockTick() {
  if (!m_game.IsPlaying()) return;
  update(kClockBarRect);
  Present(m_game.TickSecond());
}

void CYuwDlg::Present(Event event) {
  if (event == Event::None) return;
  update();
  PlaySoundOf(event, kSounds);

  if (event == Event::Shot) m_flightTimer.start(kFlightInterval);
  if (!m_game.Field().IsFlying()) m_flightTimer.stop();
  if (event == Event::LevelWon) OnLevelWon();
  if (event == Event::GameOver) AnnounceGameOver("游戏结束!", "结束", m_game.Field().Score());
}

void CYuwDlg::OnLevelWon() {
  platform::ShowMessage(this, QString("过关了！奖励%1分。").arg(m_game.LevelBonus()), "过关");
  Present(m_game.NextLevel());
}

}  // namespace bubbles
