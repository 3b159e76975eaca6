#include "swapmatch/ui/qeb_dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <chrono>

#include "platform/message_box.h"

namespace swapmatch {
namespace {

using namespace std::chrono_literals;
using Event = GemGame::Event;

constexpr auto kAnimationInterval = 100ms;
constexpr QPoint kStartButton{567, 500};
constexpr QPoint kHighScoresButton{662, 500};
constexpr QPoint kHintButton{570, 32};

constexpr std::array<common::EventSound<Event>, 10> kSounds{{
    {Event::Clicked, "da.wav"},
    {Event::HintTaken, "go.wav"},
    {Event::MatchRemoved, "give.wav"},
    {Event::SwapRefused, "danger.wav"},
    {Event::LifeLost, "reset.wav"},
    {Event::LevelStarted, "start.wav"},
    {Event::LevelWon, "win.wav"},
    {Event::TimeUp, "run.wav"},
    {Event::NoMoveLeft, "run.wav"},
    {Event::AllLevelsWon, "run.wav"},
}};

}  // namespace

CQebDlg::CQebDlg(const common::Random& random)
    : PuzzleDialog({.title = "宝石换",
                    .size = kWindowSize,
                    .scoreFile = "score.qeb",
                    .aboutItem = "关于宝石换(&A)...",
                    .about = {"关于宝石换", {"宝石换", "岚川棋牌社"}},
                    .rightClick = platform::SystemMenu::RightClick::BelongsToWindow}),
      m_random(random) {
  AddButtons();
  TickEvery(kAnimationInterval, [this] { OnAnimationTick(); });
  TickEvery(1s, [this] { OnClockTick(); });
}

void CQebDlg::AddButtons() {
  AddBitmapButton("swapmatch/button_start", "开始游戏", kStartButton, [this] { OnStart(); })->setDefault(true);
  AddBitmapButton("swapmatch/button_scores", "查看得分排行榜", kHighScoresButton, [this] { OnHighScores(); });
  AddBitmapButton("swapmatch/button_hint", "提示可移动的图", kHintButton, [this] { OnHint(); });
}

void CQebDlg::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  m_painter.DrawScene(painter, m_game);
}

void CQebDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_game.Press(CellAt(m_game.Board().Grid(), event->pos()));
  update();
}

void CQebDlg::mouseReleaseEvent(QMouseEvent* event) {
  const Cell cell = CellAt(m_game.Board().Grid(), event->pos());
  if (event->button() == Qt::LeftButton) Present(m_game.Release(cell));
  if (event->button() == Qt::RightButton) m_game.Deselect(cell);
  update();
}

void CQebDlg::OnStart() {
  if (m_game.Board().IsRunning() && !ConfirmRestart()) return;
  Present(m_game.Start());
}

void CQebDlg::OnHint() { Present(m_game.TakeHint()); }

void CQebDlg::OnAnimationTick() {
  if (!m_game.Board().IsAnimating()) return;
  update();
  Present(m_game.TickAnimation());
}

void CQebDlg::OnClockTick() {
  if (!m_game.Board().IsRunning()) return;
  update(kTimeBarRect);
  Present(m_game.TickSecond());
}

void CQebDlg::Present(Event event) {
  if (event == Event::None) return;
  update();
  PlaySoundOf(event, kSounds);

  if (event == Event::LevelWon) NextLevel();
  if (event == Event::TimeUp) GameOver("时间到!", "游戏结束");
  if (event == Event::NoMoveLeft) GameOver("没有可移动的图!", "游戏结束");
  if (event == Event::AllLevelsWon) {
    GameOver(QString("恭喜您全部过关！\n\n游戏结束，奖励%1分。").arg(m_game.Bonus()), "全部过关");
  }
}

void CQebDlg::NextLevel() {
  platform::ShowMessage(this, QString("奖励%1分!请继续下一关.").arg(m_game.Bonus()), "过关");
  Present(m_game.NextLevel());
}

void CQebDlg::GameOver(const QString& text, const QString& caption) {
  AnnounceGameOver(text, caption, m_game.Board().Score());
}

}  // namespace swapmatch
