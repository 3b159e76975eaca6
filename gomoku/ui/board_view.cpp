#include "gomoku/ui/board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/ui/bmp_file.h"
#include "gomoku/ui/board_drawing.h"
#include "platform/sprite.h"

namespace gomoku {
namespace {

constexpr int kStoneRadius = 12;
constexpr int kShadowRadius = 17;
constexpr qreal kMarkerRadius = 11;
constexpr QColor kPlainWood{0xD9, 0xA8, 0x5F};
constexpr QColor kPlainLines{0x4A, 0x2E, 0x12};

// By MoveReason.
constexpr std::array kMarkerColours{Qt::green, Qt::magenta, Qt::cyan, Qt::red, Qt::yellow};

// Without its picture the board is plain, but can be played on.
QPixmap LoadBackground() {
  const common::CBmpFile picture("hix.bg");
  QPixmap background = platform::MakeBackdrop(kViewSize, kPlainWood, picture.Bitmap());
  if (!picture.IsLoaded()) {
    QPainter painter(&background);
    DrawGrid(painter, kViewGrid, kPlainLines);
  }
  return background;
}

Cell StepOfKey(int key) {
  if (key == Qt::Key_Left || key == Qt::Key_4) return common::kLeft;
  if (key == Qt::Key_Right || key == Qt::Key_6) return common::kRight;
  if (key == Qt::Key_Up || key == Qt::Key_8) return common::kUp;
  if (key == Qt::Key_Down || key == Qt::Key_2) return common::kDown;
  return {};
}

}  // namespace

BoardView::BoardView(WZ& game, const GomokuSettings& settings)
    : m_game(game),
      m_settings(settings),
      m_background(LoadBackground()),
      m_blackStone(platform::LoadSprite("gomoku/stone_black")),
      m_whiteStone(platform::LoadSprite("gomoku/stone_white")),
      m_shadow(platform::LoadSprite("gomoku/stone_shadow")),
      m_blinker(game, [this](Cell cell) { DrawStoneOnWindow(cell); }) {
  setFixedSize(kViewSize);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  RenderBoard(painter, event->rect());
  for (const Cell cell : m_game.winLine) DrawCellMark(painter, kViewGrid, cell, Qt::cyan);
  if (const auto cell = m_blinker.Lit()) DrawLastMoveMarker(painter, *cell);
}

void BoardView::RenderBoard(QPainter& painter, const QRect& area) const {
  platform::SmoothSpritesIfNeeded(painter);
  painter.drawPixmap(0, 0, m_background);
  for (const Cell cell : kAllCells) {
    if (!m_game.board.IsEmpty(cell) && area.intersects(kViewGrid.Around(cell, kShadowRadius))) {
      DrawStoneSprite(painter, cell);
    }
  }
}

void BoardView::DrawStoneSprite(QPainter& painter, Cell cell) const {
  painter.drawPixmap(kViewGrid.Around(cell, kShadowRadius).topLeft(), m_shadow);
  painter.drawPixmap(kViewGrid.Around(cell, kStoneRadius).topLeft(),
                     m_game.IsBlack(cell) ? m_blackStone : m_whiteStone);
  DrawMoveNumber(painter, kViewGrid, m_game, m_settings, cell);
}

void BoardView::DrawStoneOnWindow(Cell cell) { update(kViewGrid.Around(cell, kStoneRadius)); }

void BoardView::DrawLastMoveMarker(QPainter& painter, Cell cell) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMarkerColours[static_cast<int>(m_game.moveReason)]);
  painter.drawEllipse(QRectF(kViewGrid.Around(cell, 0)).center(), kMarkerRadius, kMarkerRadius);
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawMoveNumber(painter, kViewGrid, m_game, m_settings, cell);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) { MoveCursorTo(kViewGrid.CellAt(event->pos())); }

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) return PointAtLastMove();
  if (event->button() != Qt::LeftButton || m_discardingClicks) return;
  if (kViewGrid.CellAt(event->pos()) == m_game.currentMove) ChooseMove();
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return ChooseMove();
  MoveCursorTo(m_game.currentMove + StepOfKey(key));
}

void BoardView::MoveCursorTo(Cell cell) {
  if (m_game.phase == Phase::HumanToMove && IsOnBoard(cell)) m_game.currentMove = cell;
}

void BoardView::ChooseMove() {
  if (m_game.phase == Phase::HumanToMove && m_game.board.IsEmpty(m_game.currentMove)) emit MoveChosen();
}

void BoardView::PointAtLastMove() {
  if (m_game.phase != Phase::HumanToMove || m_game.moveCount == 0) return;
  m_game.currentMove = m_game.LastStone();
  QCursor::setPos(mapToGlobal(kViewGrid.GridPoint(m_game.currentMove)));
}

void BoardView::DiscardQueuedClicks() {
  m_discardingClicks = true;
  // A timer may fire ahead of the input that waits with it, but the one after it cannot.
  QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { m_discardingClicks = false; }); });
}

}  // namespace gomoku
