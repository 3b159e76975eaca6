#include "lines/rules/lines_game.h"

#include <gmock/gmock.h>

#include "lines/tests/boards.h"

namespace lines {
namespace {

using WalkEvent = LinesGame::WalkEvent;

class LinesGameTest : public testing::Test {
 protected:
  LinesGameTest() { m_game.Start(); }

  WalkEvent Move(Cell from, Cell to) {
    m_game.Click(from);
    m_game.Click(to);
    WalkEvent event = WalkEvent::Stepped;
    while (event == WalkEvent::Stepped) event = m_game.TickWalk();
    return event;
  }

  void FinishRemovals() {
    while (m_game.IsRemoving()) m_game.TickRemoval();
  }

  common::Random m_random{3};
  LinesGame m_game{m_random};
  BallBoard& m_board = m_game.Board();
};

TEST_F(LinesGameTest, ABallWalksOneCellATickDeafToClicksAndCrushesThePreviewItLandsOn) {
  Lay(m_board, {"A...b", "Cd"});
  m_game.Click({0, 0});
  m_game.Click({4, 0});
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(m_game.WalkingBall()->cell, (Cell{column, 0}));
    m_game.Click({0, 1});
    EXPECT_FALSE(m_game.Selection());
    EXPECT_EQ(m_game.TickWalk(), column < 4 ? WalkEvent::Stepped : WalkEvent::Arrived);
  }
  EXPECT_EQ(m_board.At({4, 0}), (Ball{Ball::Size::Full, 0}));
  EXPECT_EQ(m_board.At({1, 1}), (Ball{Ball::Size::Full, 3}));
  EXPECT_EQ(m_board.Score(), 4);
}

TEST_F(LinesGameTest, AnUnreachableCellKeepsTheSelection) {
  Lay(m_board, {"AB", "B"});
  EXPECT_EQ(Move({0, 0}, {5, 5}), WalkEvent::None);
  EXPECT_EQ(m_game.Selection(), (Cell{0, 0}));
}

TEST_F(LinesGameTest, ALineShrinksAwayInFourTicksAndBringsNoNewBalls) {
  Lay(m_board, {"AAAA.A", "Bc"});
  Move({5, 0}, {4, 0});
  for (int height = 3; height >= 0; --height) {
    EXPECT_EQ(m_game.RemovalHeight(), height);
    EXPECT_EQ(m_board.CountFullBalls(), 6);
    m_game.Click({0, 1});
    EXPECT_FALSE(m_game.Selection());
    m_game.TickRemoval();
  }
  EXPECT_EQ(m_board.CountFullBalls(), 1);
  EXPECT_EQ(m_board.Score(), 53);
}

TEST_F(LinesGameTest, AGrowingPreviewCanCompleteALine) {
  Lay(m_board, {"AAAAa", "B"});
  Move({0, 1}, {0, 2});
  EXPECT_EQ(m_board.MarkedCells().size(), 5U);
}

TEST_F(LinesGameTest, ClearingTheBoardStillLeavesABallToMove) {
  for (const auto& [previews, balls] : {std::pair("bc", 2), std::pair("", 3)}) {
    Lay(m_board, {"AAAA.A", previews});
    Move({5, 0}, {4, 0});
    FinishRemovals();
    EXPECT_EQ(m_board.CountFullBalls(), balls);
  }
}

TEST_F(LinesGameTest, EndsWhenTheVacatedCellWasTheLastFreeOne) {
  LayAlmostFull(m_board);
  EXPECT_EQ(Move({1, 0}, {0, 0}), WalkEvent::GameOver);
  EXPECT_EQ(m_board.Score(), 4);
  m_game.Click({3, 3});
  EXPECT_FALSE(m_game.Selection());
}

TEST_F(LinesGameTest, RandomPlayAlwaysReachesAFullBoard) {
  common::Random player(11);
  for (int game = 0; game < 20; ++game) {
    m_game.Start();
    for (int tries = 0; tries < 100'000 && !m_game.IsOver(); ++tries) {
      Move(kAllCells[player.Below(81)], kAllCells[player.Below(81)]);
      FinishRemovals();
    }
    EXPECT_TRUE(m_game.IsOver());
    EXPECT_EQ(m_board.CountFullBalls(), 81);
  }
}

}  // namespace
}  // namespace lines
