#pragma once

#include <optional>
#include <vector>

#include "tilematch/rules/tile_grid.h"

namespace tilematch {

// The first tile, up to two corners, and the second tile.
using TilePath = std::vector<Cell>;

// The rule of the game: two tiles of one kind match if a line with at most two turns joins them through empty cells.
class PathFinder {
 public:
  explicit PathFinder(const TileGrid& grid) : m_grid(grid) {}

  // Whether two different cells share a row or a column with nothing between them.
  bool IsLineClear(Cell from, Cell to) const;

  // Prefers fewer corners. Of the paths with two it takes the nearest one below `from`, else above, right or left.
  std::optional<TilePath> FindPath(Cell from, Cell to) const;

 private:
  bool CanTurnAt(Cell corner, Cell from, Cell to) const;

  const TileGrid& m_grid;
};

}  // namespace tilematch
