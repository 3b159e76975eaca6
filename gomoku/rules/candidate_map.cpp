#include "gomoku/rules/candidate_map.h"

#include <bit>

#include "gomoku/rules/line_table.h"

namespace gomoku {
namespace {

// Slides the window over a whole line at once: each bit stands for the window that begins there.
inline std::uint32_t MarksOfLine(std::uint32_t own, std::uint32_t empty, Need need) {
  std::uint32_t valid = ~0U;
  std::uint32_t oneOrMore = 0;
  std::uint32_t twoOrMore = 0;
  std::uint32_t threeOrMore = 0;
#pragma GCC unroll 5
  for (int position = 0; position < 5; ++position) {
    valid &= (own | empty) >> position;
    threeOrMore |= twoOrMore & own >> position;
    twoOrMore |= oneOrMore & own >> position;
    oneOrMore |= own >> position;
  }
  const std::uint32_t windows = valid & (need == Need::ForThree ? twoOrMore : threeOrMore);
  return empty & (windows | windows << 1 | windows << 2 | windows << 3 | windows << 4);
}

}  // namespace

inline void CandidateMap::MarkLine(const Board& board, Cell cell, Direction direction) {
  const std::uint32_t marks =
      MarksOfLine(board.Line(m_side, cell, direction), board.Line(Side::None, cell, direction), m_need) >> kMargin;
  std::uint16_t& known = m_lines[direction][LineNumber(cell, direction)];
  for (std::uint32_t changes = marks ^ known; changes != 0; changes &= changes - 1) {
    const Cell changed = CellOfBit(cell, direction, kMargin + std::countr_zero(changes));
    m_columns[direction][changed.column] ^= 1U << changed.row;
  }
  known = static_cast<std::uint16_t>(marks);
}

CandidateMap::CandidateMap(const Board& board, Side side, Need need) : m_side(side), m_need(need) {
  for (const LineRecord& line : kLineTable) MarkLine(board, line.first, line.direction);
}

void CandidateMap::MarkLinesThrough(const Board& board, Cell cell) {
  ForEachDirection([&](auto direction) { MarkLine(board, cell, direction); });
}

CellList CandidateMap::Cells() const {
  CellList cells;
  for (int column = 0; column < kBoardSize; ++column) {
    std::uint32_t rows = m_columns[0][column] | m_columns[1][column] | m_columns[2][column] | m_columns[3][column];
    for (; rows != 0; rows &= rows - 1) cells.Add({column, std::countr_zero(rows)});
  }
  return cells;
}

}  // namespace gomoku
