#include "boxpush/ui/board_painter.h"

#include <QPainter>
#include <algorithm>

#include "platform/sprite.h"

namespace boxpush {
namespace {

constexpr Cell kSmallestDisplay{10, 8};
constexpr std::array kTileNames{"wall", "floor", "outside", "box", "box_on_goal", "goal", "man", "man_on_goal"};
constexpr QColor kShadow{0x14, 0x20, 0x30, 30};
constexpr int kShadowWidth = 4;

}  // namespace

BoardPainter::BoardPainter(const CBoxBoard& board) : m_board(board) {
  std::ranges::transform(kTileNames, m_tiles.begin(),
                         [](const char* name) { return platform::LoadSprite(QString("boxpush/") + name); });
}

Cell BoardPainter::DisplayCells() const {
  return {std::max(m_board.Size().column, kSmallestDisplay.column), std::max(m_board.Size().row, kSmallestDisplay.row)};
}

Cell BoardPainter::Offset() const {
  const Cell spare = DisplayCells() - m_board.Size();
  return {spare.column / 2, spare.row / 2};
}

QSize BoardPainter::DisplaySize() const { return QSize(DisplayCells().column, DisplayCells().row) * kTileSize; }

Cell BoardPainter::CellAt(QPoint point) const {
  const auto tile = [](int pixel) { return pixel < 0 ? -1 : pixel / kTileSize; };
  return Cell{tile(point.x()), tile(point.y())} - Offset();
}

QRect BoardPainter::CellRect(Cell cell) const {
  const Cell corner = (cell + Offset()) * kTileSize;
  return {corner.column, corner.row, kTileSize, kTileSize};
}

void BoardPainter::DrawBoard(QPainter& painter) const {
  for (int row = 0; row < DisplayCells().row; ++row) {
    for (int column = 0; column < DisplayCells().column; ++column) DrawCell(painter, Cell{column, row} - Offset());
  }
}

BoardPainter::Tile BoardPainter::TileAt(Cell cell) const {
  const Ground ground = m_board.GroundAt(cell);
  const bool goal = ground == Ground::Goal;
  if (ground == Ground::Wall) return Tile::Wall;
  if (m_board.HasBox(cell)) return goal ? Tile::BoxOnGoal : Tile::Box;
  if (m_board.Man() == cell) return goal ? Tile::ManOnGoal : Tile::Man;
  if (ground == Ground::Outside) return Tile::Outside;
  return goal ? Tile::Goal : Tile::Floor;
}

void BoardPainter::DrawCell(QPainter& painter, Cell cell) const {
  const Tile tile = TileAt(cell);
  painter.drawPixmap(CellRect(cell).topLeft(), m_tiles[static_cast<std::size_t>(tile)]);
  if (tile != Tile::Wall) DrawWallShadows(painter, cell);
}

// The light comes from the upper left. Bands of growing width, laid over each other, give the shadow a soft edge.
void BoardPainter::DrawWallShadows(QPainter& painter, Cell cell) const {
  const auto isWall = [&](Cell step) { return m_board.GroundAt(cell + step) == Ground::Wall; };
  const QPoint corner = CellRect(cell).topLeft();
  for (int width = 1; width <= kShadowWidth; ++width) {
    const int rest = kTileSize - width;
    if (isWall(common::kUp)) painter.fillRect(corner.x() + width, corner.y(), rest, width, kShadow);
    if (isWall(common::kLeft)) painter.fillRect(corner.x(), corner.y() + width, width, rest, kShadow);
    if (isWall({-1, -1}) || (isWall(common::kUp) && isWall(common::kLeft))) {
      painter.fillRect(corner.x(), corner.y(), width, width, kShadow);
    }
  }
}

}  // namespace boxpush
