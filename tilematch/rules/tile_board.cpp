#include "tilematch/rules/tile_board.h"

#include <algorithm>
#include <utility>

#include "tilematch/rules/path_finder.h"

namespace tilematch {
namespace {

std::vector<int> EvenPlacesFirst(const std::vector<int>& values) {
  std::vector<int> reordered;
  for (const std::size_t start : {0, 1}) {
    for (std::size_t i = start; i < values.size(); i += 2) reordered.push_back(values[i]);
  }
  return reordered;
}

// The numbers below `count` in a random order.
std::vector<int> RandomPermutation(common::Random& random, int count) {
  constexpr int kFree = -1;
  std::vector<int> order(count, kFree);
  for (int value = 0; value < count; ++value) {
    const auto drawn = order.begin() + random.Below(count);
    *(*drawn == kFree ? drawn : std::ranges::find(order, kFree)) = value;
  }
  // Values that found their place taken sit in rising order at the front; this scatters them.
  for (int round = 0; round < 3; ++round) order = EvenPlacesFirst(order);
  return order;
}

}  // namespace

void TileBoard::Deal(int difficulty) {
  m_difficulty = difficulty;
  m_grid = {};
  const BoardGeometry& geometry = Geometry();
  const int count = geometry.columns * geometry.rows;
  const std::vector<int> order = RandomPermutation(m_random, count);
  for (int i = 0; i < count; ++i) {
    m_grid[kFirstTile + Cell{i / geometry.rows, i % geometry.rows}] = order[i] % geometry.kinds + 1;
  }
  m_tileStyle = m_random.Below(kTileStyleCount) + 1;
  if (!FindPair()) Reshuffle();
}

std::optional<CellPair> TileBoard::FindPair() {
  const PathFinder finder(m_grid);
  const std::vector<Cell> tiles = m_grid.Tiles();
  const int columns = kFirstTile.column + Geometry().columns;

  std::vector<Cell> starts = tiles;
  const auto firstStart = std::ranges::lower_bound(starts, m_hintStartColumn % columns, {}, &Cell::column);
  std::rotate(starts.begin(), firstStart, starts.end());
  for (const Cell from : starts) {
    for (const Cell to : tiles) {
      if (m_grid[to] != m_grid[from] || to == from || !finder.FindPath(from, to)) continue;
      m_hintStartColumn = (from.column + 1) % columns;
      return CellPair{from, to};
    }
  }
  return std::nullopt;
}

void TileBoard::Reshuffle() {
  const std::vector<Cell> tiles = m_grid.Tiles();
  if (tiles.empty() || tiles.size() % 2 != 0) return;

  const TileGrid before = m_grid;
  const std::vector<int> order = RandomPermutation(m_random, static_cast<int>(tiles.size()));
  for (std::size_t i = 0; i < tiles.size(); ++i) m_grid[tiles[i]] = before[tiles[order[i]]];
  if (!FindPair()) ForcePair(tiles);
}

// Nothing can stand between the first two tiles in column order, so it is enough to give them one kind.
void TileBoard::ForcePair(const std::vector<Cell>& tiles) {
  const int kind = m_grid[tiles[0]];
  const auto twin = std::find_if(tiles.begin() + 2, tiles.end(), [&](Cell cell) { return m_grid[cell] == kind; });
  if (twin != tiles.end()) std::swap(m_grid[tiles[1]], m_grid[*twin]);
}

Cell TileBoard::CellFromPoint(Point point) const {
  const Point origin = Geometry().origin;
  const Cell cell = kFirstTile + Cell{(point.x - origin.x) / kCellWidth, (point.y - origin.y) / kCellHeight};
  return {std::clamp(cell.column, 0, TileGrid::kColumns - 1), std::clamp(cell.row, 0, TileGrid::kRows - 1)};
}

}  // namespace tilematch
