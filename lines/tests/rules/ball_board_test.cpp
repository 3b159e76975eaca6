#include "lines/rules/ball_board.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "lines/tests/boards.h"

namespace lines {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BallBoardTest : public testing::Test {
 protected:
  auto CountPreviews() const {
    return std::ranges::count_if(kAllCells, [this](Cell cell) { return m_board.At(cell).size == Ball::Size::Preview; });
  }

  common::Random m_random{7};
  BallBoard m_board{m_random};
};

TEST_F(BallBoardTest, StartsWithThreeBallsThreePreviewsAndThreePoints) {
  m_board.ResetBoard();
  EXPECT_EQ(m_board.CountFullBalls(), 3);
  EXPECT_EQ(CountPreviews(), 3);
  EXPECT_EQ(m_board.Score(), 3);
}

TEST_F(BallBoardTest, DrawsTheCellAndThenTheColour) {
  common::Random twin = m_random;
  const Cell cell = kAllCells[twin.Below(81)];
  const int colour = twin.Below(kColourCount);
  m_board.SpawnBalls();
  EXPECT_EQ(m_board.At(cell), (Ball{Ball::Size::Preview, colour}));
}

TEST_F(BallBoardTest, ScoresLinesByTheNumberOfBallsRemoved) {
  const struct {
    std::vector<std::string_view> rows;
    int points;
  } cases[] = {
      {{"AAAA"}, 0},
      {{"AAAAa"}, 0},
      {{"AABAAA"}, 0},
      {{"....AAAAA"}, 50},
      {{"BBBBBB"}, 120},
      {{"CCCCCCC"}, 210},
      {{"D", ".D", "..D", "...D", "....D"}, 50},
      {{"....E", "...E", "..E", ".E", "E"}, 50},
      {{"FFFFF", "F", "F", "F", "F"}, 450},
  };
  for (const auto& [rows, points] : cases) {
    SCOPED_TRACE(rows[0]);
    Lay(m_board, rows);
    const int before = m_board.Score();
    EXPECT_EQ(m_board.MarkLines(), points > 0);
    EXPECT_EQ(m_board.Score() - before, points);
  }
}

TEST_F(BallBoardTest, LevelTwoBeginsAtALineCountOf200AndBringsFourPreviews) {
  for (int line = 0; line < 40; ++line) {
    EXPECT_EQ(m_board.Level(), 1);
    Lay(m_board, {"AAAAA"});
    m_board.MarkLines();
  }
  EXPECT_EQ(m_board.Level(), 2);
  m_board.SpawnBalls();
  EXPECT_EQ(CountPreviews(), 4);
}

TEST_F(BallBoardTest, PathsCrossPreviewsButNotBalls) {
  Lay(m_board, {"A.B", "bB", "c", "B"});
  EXPECT_THAT(m_board.FindBallPath({0, 0}, {0, 2}), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{0, 2}));
  EXPECT_THAT(m_board.FindBallPath({2, 0}, {2, 0}), IsEmpty());

  Lay(m_board, {"A.B", "BB"});
  EXPECT_THAT(m_board.FindBallPath({0, 0}, {5, 5}), IsEmpty());
}

TEST_F(BallBoardTest, TakesTheFirstPathInItsSearchOrderEvenIfItIsADetour) {
  Lay(m_board, {"...", ".AB", "..."});
  EXPECT_THAT(m_board.FindBallPath({1, 1}, {2, 2}),
              ElementsAre(Cell{1, 1}, Cell{0, 1}, Cell{0, 2}, Cell{1, 2}, Cell{2, 2}));
}

}  // namespace
}  // namespace lines
