#include "gomoku/rules/board.h"

#include <utility>

namespace gomoku {

Board::Board() {
  for (const Cell cell : kAllCells) Flip(m_lines[0], cell);
}

Side Board::At(Cell cell) const {
  if (IsEmpty(cell)) return Side::None;
  return Line(Side::First, cell, kAlongColumn) >> BitNumber(cell, kAlongColumn) & 1 ? Side::First : Side::Second;
}

void Board::SwapSides() { std::swap(m_lines[1], m_lines[2]); }

}  // namespace gomoku
