#include "tilematch/rules/tile_board.h"

#include <gmock/gmock.h>

#include <map>

#include "tilematch/tests/boards.h"

namespace tilematch {
namespace {

class TileBoardTest : public testing::Test {
 protected:
  std::map<int, int> KindCounts() const {
    std::map<int, int> counts;
    for (const Cell cell : m_board.Grid().Tiles()) ++counts[m_board.Grid()[cell]];
    return counts;
  }

  common::Random m_random{1};
  TileBoard m_board{m_random};
};

TEST_F(TileBoardTest, DealsFourOfEachKindAndNothingOfTheDealBefore) {
  for (const auto& [level, kinds] : {std::pair(3, 36), std::pair(2, 28), std::pair(1, 21)}) {
    m_board.Deal(level);
    EXPECT_THAT(KindCounts(), testing::SizeIs(kinds));
    EXPECT_THAT(KindCounts(), testing::Each(testing::Pair(testing::Le(kinds), 4)));
    EXPECT_EQ(m_board.Grid().Tiles().front(), kFirstTile);
    EXPECT_EQ(m_board.Grid().Tiles().back(), (Cell{2 * level + 11, level + 7}));
  }
}

TEST_F(TileBoardTest, AReshuffleKeepsPlacesAndKindsAndAlwaysLeavesAPair) {
  // A third of the ways to spread these leave no pair.
  m_board.Grid() = GridOf({"AB", "BA"});
  ASSERT_FALSE(m_board.FindPair());
  const std::vector<Cell> places = m_board.Grid().Tiles();
  for (int round = 0; round < 50; ++round) {
    m_board.Reshuffle();
    ASSERT_TRUE(m_board.FindPair());
    ASSERT_EQ(m_board.Grid().Tiles(), places);
    ASSERT_EQ(KindCounts(), (std::map<int, int>{{1, 2}, {2, 2}}));
  }

  m_board.Grid() = GridOf({"ABCDE"});
  m_board.Reshuffle();
  EXPECT_EQ(m_board.Grid(), GridOf({"ABCDE"}));
}

TEST_F(TileBoardTest, SuccessiveSearchesStartFurtherRightAndWrapAround) {
  m_board.Grid() = GridOf({"A.B.C", "A.B.C"});
  for (const int column : {2, 4, 6, 2}) EXPECT_EQ(m_board.FindPair(), (CellPair{{{column, 2}, {column, 3}}}));
}

TEST_F(TileBoardTest, MapsEveryPointToACellOfTheGrid) {
  m_board.Deal(1);
  EXPECT_EQ(m_board.CellFromPoint({189, 164}), (Cell{2, 2}));
  EXPECT_EQ(m_board.CellFromPoint({190, 165}), (Cell{3, 3}));
  EXPECT_EQ(m_board.CellFromPoint({130, 170}), (Cell{2, 3}));
  EXPECT_EQ(m_board.CellFromPoint({-5000, 5000}), (Cell{0, 13}));
}

}  // namespace
}  // namespace tilematch
