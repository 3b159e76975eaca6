#pragma once

#include <array>
#include <vector>

#include "common/rules/cell.h"

namespace tilematch {

using common::Cell;

inline constexpr int kWall = -1;
inline constexpr int kEmpty = 0;
inline constexpr int kKindCount = 36;

// Cells that are empty or hold a tile of a kind from 1 up, inside a ring of wall at which every walk ends.
class TileGrid {
 public:
  static constexpr int kColumns = 22;
  static constexpr int kRows = 14;

  TileGrid();

  int& operator[](Cell cell) { return m_cells[cell.column * kRows + cell.row]; }
  int operator[](Cell cell) const { return m_cells[cell.column * kRows + cell.row]; }
  bool operator==(const TileGrid&) const = default;

  bool IsEmpty(Cell cell) const { return (*this)[cell] == kEmpty; }
  bool HasTile(Cell cell) const { return (*this)[cell] > kEmpty; }

  // The cells that hold a tile, column by column.
  std::vector<Cell> Tiles() const;

 private:
  std::array<int, kColumns * kRows> m_cells;
};

}  // namespace tilematch
