#include "fivepath/ui/board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "fivepath/ui/board_geometry.h"

namespace fivepath {

BoardView::BoardView(const FivePathGame& game, QWidget* parent) : QWidget(parent), m_game(game) {
  setMinimumSize(280, 240);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  m_painter.Paint(painter, size(), m_game);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  setCursor(PieceAt(event->pos()) || TargetAt(event->pos()) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const auto piece = PieceAt(event->pos())) {
    emit PieceClicked(*piece);
  } else if (const auto direction = TargetAt(event->pos())) {
    emit TargetClicked(*direction);
  }
}

std::optional<int> BoardView::PieceAt(QPoint pointer) const {
  const BoardGeometry geometry(size());
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    if (m_game.CanSelect(piece) && geometry.Hits(pointer, *m_game.Root().playerPieces[piece])) return piece;
  }
  return std::nullopt;
}

std::optional<Direction> BoardView::TargetAt(QPoint pointer) const {
  const BoardGeometry geometry(size());
  for (const Direction direction : kDirections) {
    const std::optional<Cell> target = m_game.Target(direction);
    if (target && geometry.Hits(pointer, *target)) return direction;
  }
  return std::nullopt;
}

}  // namespace fivepath
