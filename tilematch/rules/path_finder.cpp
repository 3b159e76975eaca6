#include "tilematch/rules/path_finder.h"

#include <algorithm>

namespace tilematch {

bool PathFinder::IsLineClear(Cell from, Cell to) const {
  if ((from.column == to.column) == (from.row == to.row)) return false;
  const Cell step{std::clamp(to.column - from.column, -1, 1), std::clamp(to.row - from.row, -1, 1)};
  for (Cell cell = from + step; cell != to; cell = cell + step) {
    if (!m_grid.IsEmpty(cell)) return false;
  }
  return true;
}

std::optional<TilePath> PathFinder::FindPath(Cell from, Cell to) const {
  if (m_grid[from] != m_grid[to]) return std::nullopt;
  if (IsLineClear(from, to)) return TilePath{from, to};

  for (const Cell corner : {Cell{from.column, to.row}, Cell{to.column, from.row}}) {
    if (CanTurnAt(corner, from, to)) return TilePath{from, corner, to};
  }
  for (const Cell step : {common::kDown, common::kUp, common::kRight, common::kLeft}) {
    for (Cell first = from + step; m_grid.IsEmpty(first); first = first + step) {
      const Cell second = step.column == 0 ? Cell{to.column, first.row} : Cell{first.column, to.row};
      if (CanTurnAt(second, first, to)) return TilePath{from, first, second, to};
    }
  }
  return std::nullopt;
}

bool PathFinder::CanTurnAt(Cell corner, Cell from, Cell to) const {
  return m_grid.IsEmpty(corner) && IsLineClear(from, corner) && IsLineClear(corner, to);
}

}  // namespace tilematch
