#pragma once

#include <cstdint>

#include "gomoku/rules/board.h"

namespace gomoku {

// A few cells, in the order in which they were added. It never allocates.
class CellList {
 public:
  void Add(Cell cell) { m_packed[m_count++] = static_cast<std::uint8_t>(cell.column << 4 | cell.row); }

  class Iterator {
   public:
    explicit Iterator(const std::uint8_t* packed) : m_packed(packed) {}
    Cell operator*() const { return {*m_packed >> 4, *m_packed & 15}; }
    void operator++() { ++m_packed; }
    bool operator==(const Iterator&) const = default;

   private:
    const std::uint8_t* m_packed;
  };

  Iterator begin() const { return Iterator(m_packed.data()); }
  Iterator end() const { return Iterator(m_packed.data() + m_count); }

 private:
  std::array<std::uint8_t, kCellCount> m_packed;
  int m_count = 0;
};

// How many of a side's stones a window must hold at least.
enum class Need { ForThree = 2, ForFour = 3 };

// The empty cells that lie in a window with enough stones of one side: the only ones at which a search has to look.
// It is small, so a search copies it rather than undoing its changes.
class CandidateMap {
 public:
  CandidateMap(const Board& board, Side side, Need need);

  // Call this for every cell that has changed.
  void MarkLinesThrough(const Board& board, Cell cell);

  // In scan order.
  CellList Cells() const;

 private:
  void MarkLine(const Board& board, Cell cell, Direction direction);

  Side m_side;
  Need m_need;
  // The same marks twice: by line, to see what has changed, and by column, to list them.
  std::array<std::array<std::uint16_t, kLinesPerDirection>, 4> m_lines{};
  std::array<std::array<std::uint16_t, kBoardSize>, 4> m_columns{};
};

}  // namespace gomoku
