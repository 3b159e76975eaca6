#include "tilematch/rules/tile_grid.h"

namespace tilematch {

TileGrid::TileGrid() {
  m_cells.fill(kWall);
  for (int column = 1; column < kColumns - 1; ++column) {
    for (int row = 1; row < kRows - 1; ++row) (*this)[{column, row}] = kEmpty;
  }
}

std::vector<Cell> TileGrid::Tiles() const {
  std::vector<Cell> tiles;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (HasTile({column, row})) tiles.push_back({column, row});
    }
  }
  return tiles;
}

}  // namespace tilematch
