#include "lines/ui/sanq_dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <chrono>

namespace lines {
namespace {

using namespace std::chrono_literals;

constexpr auto kBounceInterval = 100ms;
constexpr auto kWalkInterval = 60ms;
constexpr int kBounceHeight = 4;
constexpr QRect kNewGameButton{564, 500, 80, 30};
constexpr QRect kHighScoresButton{664, 500, 80, 30};

// Text buttons dressed like the other puzzles' plaques, in the night river's blue.
constexpr auto kButtonStyle = R"(
  QPushButton {
    color: #fdf3e0;
    font-size: 15px;
    border: 1px solid #e6f1ec;
    border-radius: 14px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #5b98b4, stop: 1 #1e4763);
  }
  QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6dadc8, stop: 1 #275a7a); }
  QPushButton:pressed { padding-top: 2px; background: #1e4763; }
  QPushButton:focus { border-color: #f3d58a; }
)";

}  // namespace

CSanqDlg::CSanqDlg(const common::Random& random)
    : PuzzleDialog({.title = "彩石行",
                    .size = kWindowSize,
                    .scoreFile = "score.snq",
                    .aboutItem = "关于彩石行(&A)...",
                    .about = {"关于彩石行", {"彩石行", "岚川棋牌社"}}}),
      m_random(random),
      m_bounce(kBounceHeight) {
  AddButtons();
  TickEvery(kBounceInterval, [this] { OnBounceTick(); });
  TickEvery(kWalkInterval, [this] { OnWalkTick(); });
  OnNewGame();
}

void CSanqDlg::AddButtons() {
  auto* newGame = new QPushButton("开始游戏", this);
  newGame->setStyleSheet(kButtonStyle);
  newGame->setGeometry(kNewGameButton);
  newGame->setDefault(true);
  connect(newGame, &QPushButton::clicked, this, &CSanqDlg::OnNewGame);

  auto* highScores = new QPushButton("排行榜", this);
  highScores->setStyleSheet(kButtonStyle);
  highScores->setGeometry(kHighScoresButton);
  connect(highScores, &QPushButton::clicked, this, &CSanqDlg::OnHighScores);
}

void CSanqDlg::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  m_painter.Paint(painter, m_game, m_bounce);
}

void CSanqDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_game.Click(CellAt(event->pos()));
  update();
}

void CSanqDlg::OnNewGame() {
  if (!m_game.IsOver() && !ConfirmRestart()) return;
  m_game.Start();
  update();
}

void CSanqDlg::OnBounceTick() {
  if (const auto selection = m_game.Selection()) {
    m_bounce = -m_bounce;
    UpdateCell(*selection);
  }
  if (m_game.IsRemoving()) {
    m_game.TickRemoval();
    update();
  }
}

void CSanqDlg::OnWalkTick() {
  const LinesGame::WalkEvent event = m_game.TickWalk();
  if (event != LinesGame::WalkEvent::None) update();
  if (event == LinesGame::WalkEvent::GameOver) AnnounceGameOver("游戏结束!", "结束", m_game.Board().Score());
}

void CSanqDlg::UpdateCell(Cell cell) { update(CellRect(cell).adjusted(0, -kBounceHeight, 0, kBounceHeight)); }

}  // namespace lines
