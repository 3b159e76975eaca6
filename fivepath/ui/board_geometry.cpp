#include "fivepath/ui/board_geometry.h"

#include <cstdlib>

namespace fivepath {
namespace {

// The grid and a margin of one step all round.
constexpr int kBoardSteps = kGridSize + 1;
constexpr int kWindowSteps = kBoardSteps + 1;

QPoint StepsTo(Cell cell) { return {cell.column + 1, cell.row + 1}; }

}  // namespace

BoardGeometry::BoardGeometry(QSize client) {
  int side = client.width() * kBoardSteps / kWindowSteps;
  if (side < client.height()) {
    m_origin.setY((client.height() - side) / 2);
  } else {
    side = client.height();
    m_origin.setX((client.width() - side * kWindowSteps / kBoardSteps) / 2);
  }
  m_step = side / kBoardSteps;
}

QPoint BoardGeometry::PointAt(Cell cell) const { return m_origin + StepsTo(cell) * m_step; }

bool BoardGeometry::Hits(QPoint pointer, Cell cell) const {
  const QPoint distance = pointer - PointAt(cell);
  return std::abs(distance.x()) < m_step / 4 && std::abs(distance.y()) < m_step / 4;
}

QRect BoardGeometry::Board() const { return {m_origin, QSize(m_step, m_step) * kBoardSteps}; }

QRect BoardGeometry::Panel() const {
  return {2 * m_origin.x() + kBoardSteps * m_step, m_origin.y(), m_step, kBoardSteps * m_step};
}

QRect BoardGeometry::MiniatureRect(Miniature board) const {
  return {Panel().topLeft() + QPoint(0, (board == Miniature::Before ? 1 : 4) * m_step), QSize(m_step, m_step)};
}

QPoint BoardGeometry::MiniaturePointAt(Miniature board, Cell cell) const {
  const QPoint scaled = StepsTo(cell) * m_step;
  return MiniatureRect(board).topLeft() + QPoint(scaled.x() / kBoardSteps, scaled.y() / kBoardSteps);
}

}  // namespace fivepath
