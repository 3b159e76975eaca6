#include <gmock/gmock.h>

#include "swapmatch/tests/play.h"

namespace swapmatch {
namespace {

TEST(GemGrid, ANewGridIsFullAndHasAMoveButNoLine) {
  common::Random random(1);
  for (int round = 0; round < 200; ++round) {
    const Level& level = kLevels[round % kLevels.size()];
    const GemGrid grid = GemGrid::Generate(level.size, level.kinds, random);
    EXPECT_TRUE(grid.FindMatches().empty());
    EXPECT_TRUE(grid.HasMove());
    for (const Cell cell : grid.Cells()) ASSERT_TRUE(grid.At(cell) >= 1 && grid.At(cell) <= level.kinds);
  }
}

TEST(GemGrid, ListsEveryCellOfALineOnce) {
  const std::vector<std::pair<std::vector<std::string_view>, std::size_t>> cases{
      {{"66.66"}, 0},           {{"......66", "6"}, 0},
      {{"6", ".6", "..6"}, 0},  {{"...66666"}, 5},
      {{"666", ".6", ".6"}, 5}, {{"6", "6", "6666"}, 6},
      {{"666777"}, 6},          {{"", "", "", "", "", "9", "9", "9"}, 3},
  };
  for (const auto& [rows, count] : cases) EXPECT_EQ(Drawn(rows).FindMatches().size(), count) << rows.front();
}

TEST(GemGrid, TheHintIsTheFirstSwapFromTheTopLeftAndUpwardsBeforeLeftwards) {
  EXPECT_EQ(Drawn({}).FindHint(), std::nullopt);
  EXPECT_EQ(Drawn({"", "....66.6", "", "77.7"}).FindHint(), (Swap{{6, 1}, {7, 1}}));
  EXPECT_EQ(Drawn({"...6", "66.6", "....", "...6"}).FindHint(), (Swap{{2, 1}, {3, 1}}));
  EXPECT_EQ(Drawn({"....66", "66.6"}).FindHint(), (Swap{{3, 0}, {3, 1}}));
}

TEST(GemGrid, RefillingClosesEveryGapAndKeepsTheOrder) {
  common::Random random(1);
  GemGrid grid = Drawn({"6", "0", "7", "8", "0", "0", "9", "6"});
  grid.Refill(0, 1, random);
  EXPECT_EQ(grid, Drawn({"1", "1", "1", "6", "7", "8", "9", "6"}));
}

}  // namespace
}  // namespace swapmatch
