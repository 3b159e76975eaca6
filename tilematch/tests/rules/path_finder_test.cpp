#include "tilematch/rules/path_finder.h"

#include <gmock/gmock.h>

#include <array>

#include "tilematch/tests/boards.h"

namespace tilematch {
namespace {

// Tries every walk of so many straight legs.
bool Reaches(const TileGrid& grid, Cell from, Cell to, int legs) {
  if (legs == 0) return false;
  for (const Cell step : {common::kLeft, common::kRight, common::kUp, common::kDown}) {
    Cell cell = from + step;
    for (; grid.IsEmpty(cell); cell = cell + step) {
      if (Reaches(grid, cell, to, legs - 1)) return true;
    }
    if (cell == to) return true;
  }
  return false;
}

TEST(PathFinderTest, FindsTheFewestTurnsThatBruteForceFinds) {
  common::Random random(1);
  TileBoard board(random);
  std::array<int, 4> seen{};  // By legs; 0 for no path.
  for (int round = 0; round < 30; ++round) {
    board.Deal(round % 3 + 1);
    TileGrid& grid = board.Grid();
    for (const Cell cell : grid.Tiles()) grid[cell] = random.Below(40) < round ? kEmpty : grid[cell] % 12 + 1;

    const std::vector<Cell> tiles = grid.Tiles();
    for (const Cell from : tiles) {
      for (const Cell to : tiles) {
        if (from == to) continue;
        int fewest = 0;
        for (int legs = 3; legs > 0 && grid[from] == grid[to] && Reaches(grid, from, to, legs); --legs) fewest = legs;
        const auto path = PathFinder(grid).FindPath(from, to);
        ASSERT_EQ(path ? std::ssize(*path) - 1 : 0, fewest) << testing::PrintToString(grid);
        ++seen[fewest];
      }
    }
  }
  EXPECT_THAT(seen, testing::Each(testing::Gt(100)));
}

TEST(PathFinderTest, ChoosesAmongPathsInAFixedOrder) {
  const struct {
    const char* what;
    Rows rows;
    TilePath path;
  } cases[] = {
      {"the corner in the first tile's column", {"A.", ".A"}, {{2, 2}, {2, 3}, {3, 3}}},
      {"below, though above is shorter", {"ABA", ".B.", ".B."}, {{2, 2}, {2, 5}, {4, 5}, {4, 2}}},
      {"below before right", {"A.B", "...", "B.A"}, {{2, 2}, {2, 3}, {4, 3}, {4, 4}}},
      {"the corridor above", {"ABA", "BBB"}, {{2, 2}, {2, 1}, {4, 1}, {4, 2}}},
      {"right before left", {"A", "B", "A"}, {{2, 2}, {3, 2}, {3, 4}, {2, 4}}},
      {"the corridor on the left", {"AB", "BB", "AB"}, {{2, 2}, {1, 2}, {1, 4}, {2, 4}}},
  };
  for (const auto& test : cases) {
    const TileGrid grid = GridOf(test.rows);
    EXPECT_EQ(PathFinder(grid).FindPath(test.path.front(), test.path.back()), test.path) << test.what;
  }
}

}  // namespace
}  // namespace tilematch
