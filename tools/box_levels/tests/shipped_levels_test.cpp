// Holds the levels that the game ships to what the course promises.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "boxpush/rules/level_text.h"
#include "boxpush/tests/source_text.h"
#include "tools/box_levels/course.h"
#include "tools/box_levels/solver.h"

namespace box_levels {
namespace {

using boxpush::LevelRows;

std::map<int, LevelRows> ShippedLevels() {
  auto levels = boxpush::ParseLevelText(boxpush::SourceText("../../boxpush/assets/levels.txt"));
  EXPECT_EQ(levels.size(), kLastLevel);
  return levels;
}

// The same for a level and for any turned or mirrored copy of it.
LevelRows Canonical(LevelRows rows) {
  LevelRows least = rows;
  for (int turn = 0; turn < 4; ++turn) {
    LevelRows transposed(rows.front().size());
    for (const std::string& row : rows) {
      for (std::size_t column = 0; column < row.size(); ++column) transposed[column] += row[column];
    }
    rows.assign(transposed.rbegin(), transposed.rend());
    least = std::min({least, transposed, rows});
  }
  return least;
}

TEST(ShippedLevels, AreWalledWithoutDeadEndsAndNoTwoHaveTheSameWalls) {
  std::set<LevelRows> rooms;
  for (const auto& [number, rows] : ShippedLevels()) {
    SCOPED_TRACE(number);
    const Puzzle puzzle = Puzzle::FromRows(rows);
    EXPECT_EQ(puzzle.Rows(), rows);
    EXPECT_EQ(puzzle.boxes.Count(), puzzle.room.goals.Count());
    EXPECT_TRUE(puzzle.room.IsConnected());
    EXPECT_FALSE(puzzle.room.DeadEnds());
    EXPECT_TRUE(rooms.insert(Canonical(Puzzle{{puzzle.room.floor}}.Rows())).second);
  }
}

TEST(ShippedLevels, UseAllTheirFloorAndRiseInDifficultyAtBestPlay) {
  std::map<int, LevelRows> levels = ShippedLevels();
  levels.erase(1);  // It only shows the four directions.
  int difficulty = 0;
  for (const auto& [number, rows] : levels) {
    SCOPED_TRACE(number);
    const Puzzle puzzle = Puzzle::FromRows(rows);
    const Solution solution = Solve(puzzle).value();
    EXPECT_FALSE(solution.Wasted(puzzle.room) | solution.idleBoxes);
    const Effort effort = solution.effort;
    EXPECT_GE(effort.Difficulty(), difficulty);
    difficulty = effort.Difficulty();
    EXPECT_TRUE(number > 10 || puzzle.boxes.Count() <= 3);
    EXPECT_TRUE(number < 100 || (puzzle.boxes.Count() >= 5 && effort.pushes >= 35));
  }
}

TEST(ShippedLevels, AreWhatTheDesignerMakes) {
  const std::map<int, LevelRows> levels = ShippedLevels();
  for (const int number : {1, 5, 12}) {
    EXPECT_THAT(levels, testing::Contains(testing::Pair(testing::_, MakeLevel(number).Rows()))) << number;
  }
}

}  // namespace
}  // namespace box_levels
