#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tilematch/rules/tile_game.h"

namespace tilematch {

// Rows from the first tile on: 'A' is kind 1, 'B' kind 2 and so on, and '.' is empty.
using Rows = std::vector<std::string>;

inline TileGrid GridOf(const Rows& rows) {
  TileGrid grid;
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      if (rows[row][column] != '.') grid[kFirstTile + Cell{column, row}] = rows[row][column] - 'A' + 1;
    }
  }
  return grid;
}

inline void PrintTo(const TileGrid& grid, std::ostream* out) {
  for (int row = kFirstTile.row; row < TileGrid::kRows - 1; ++row) {
    *out << '\n';
    for (int column = kFirstTile.column; column < TileGrid::kColumns - 1; ++column) {
      *out << (grid.IsEmpty({column, row}) ? '.' : static_cast<char>('A' - 1 + grid[{column, row}]));
    }
  }
}

inline TileGame::Outcome Remove(TileGame& game, CellPair pair) {
  for (const Cell cell : pair) game.Click(cell);
  return game.RemovePair();
}

}  // namespace tilematch
