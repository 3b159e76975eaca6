#include "gomoku/rules/game_flow.h"

#include <gmock/gmock.h>

#include <set>

#include "gomoku/tests/books.h"
#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

class GameFlowTest : public testing::Test {
 protected:
  int Start(Level level, ComputerColour colour) {
    m_settings.currentLevel = level;
    m_settings.computerColour = colour;
    const int opening = m_flow.NewGame();
    Reply();
    return opening;
  }

  void Reply() {
    if (m_flow.IsComputersTurn()) m_flow.ComputerMove();
  }

  ForbiddenKind Play(Cell cell) {
    m_game.currentMove = cell;
    const ForbiddenKind foul = m_flow.HumanMoved();
    Reply();
    return foul;
  }

  // The position before the last of these moves, with the human to make it against the computer.
  void ResumeBefore(const std::vector<Cell>& moves) {
    WZ game = GameOf({moves.begin(), moves.end() - 1});
    game.playMode = PlayMode::Computer;
    if (game.IsBlacksTurn()) game.board.SwapSides();
    m_flow.Resume(game);
  }

  WZ m_game;
  GomokuSettings m_settings{.nodeBudget = 100};
  common::Random m_random{1};
  std::string m_bookFile = BookOf(SmallBook());
  GameFlow m_flow{m_game, m_settings, m_random, [this](int) { return m_bookFile; }};
};

TEST_F(GameFlowTest, ColoursAlternateUnlessTheyAreFixed) {
  using enum ComputerColour;
  for (const auto& [colour, stones] : {std::pair(Alternate, 1), {Alternate, 0}, {White, 0}, {Black, 1}, {Black, 1}}) {
    EXPECT_EQ(Start(Level::AmateurMid, colour), 0);
    EXPECT_EQ(m_game.moveCount, stones);
    EXPECT_EQ(m_game.phase, Phase::HumanToMove);
    EXPECT_FALSE(m_flow.IsUnderWay());
  }
  Play({0, 0});
  EXPECT_TRUE(m_flow.IsUnderWay());
}

TEST_F(GameFlowTest, TheTwoHighestLevelsFollowTheBookUntilAMoveIsTakenBack) {
  EXPECT_EQ(Start(Level::ProMid, ComputerColour::White), 1);
  EXPECT_EQ(m_game.LastStone(), (Cell{6, 8}));
  EXPECT_EQ(m_game.moveReason, MoveReason::Book);
  EXPECT_TRUE(m_game.HasBlack(kHuman));
  Play({9, 9});
  EXPECT_EQ(m_game.LastStone(), (Cell{2, 2}));

  Start(Level::ProHigh, ComputerColour::Black);
  EXPECT_EQ(m_game.LastStone(), (Cell{5, 9}));
  m_flow.TakeBack();
  Play({8, 6});
  EXPECT_NE(m_game.moveReason, MoveReason::Book);

  Start(Level::ProLow, ComputerColour::White);
  EXPECT_EQ(m_game.moveCount, 4);
  EXPECT_NE(m_game.moveReason, MoveReason::Book);
}

TEST_F(GameFlowTest, ARandomOpeningIsAnyOfThemAndWithoutABookBlackBegins) {
  m_settings.openingChoice = kRandomOpening;
  std::set<int> openings;
  for (int game = 0; game < 200; ++game) openings.insert(Start(Level::ProMid, ComputerColour::Black));
  EXPECT_EQ(openings.size(), 24U);

  m_bookFile.clear();
  EXPECT_EQ(Start(Level::ProMid, ComputerColour::White), 0);
  EXPECT_EQ(m_game.moveCount, 0);
  Start(Level::ProMid, ComputerColour::Black);
  EXPECT_TRUE(m_game.HasBlack(kComputer));
}

TEST_F(GameFlowTest, AnOverlineLosesOnlyForBlackUnderTheRenjuRules) {
  std::vector<Cell> whiteOverline = kBlackOverline;
  whiteOverline.insert(whiteOverline.begin(), Cell{14, 14});
  for (const bool renju : {false, true}) {
    m_settings.currentLevel = renju ? Level::ProLow : Level::AmateurHigh;
    m_settings.renjuTwoPlayer = renju;
    for (const bool twoPlayers : {false, true}) {
      for (const bool black : {false, true}) {
        ResumeBefore(black ? kBlackOverline : whiteOverline);
        if (twoPlayers) m_flow.SwitchToTwoPlayers();
        const bool foul = renju && black;
        EXPECT_EQ(Play(kBlackOverline.back()), foul ? ForbiddenKind::Overline : ForbiddenKind::None);
        EXPECT_TRUE(m_game.IsOver());
        EXPECT_EQ(m_game.winLine.size(), foul ? 1U : 5U);
      }
    }
  }
}

TEST_F(GameFlowTest, TakingBackReturnsToTheHumansTurn) {
  ResumeBefore(kBlackFive);
  Play(kBlackFive.back());
  for (const int stones : {8, 6, 4, 2, 0, 0}) {
    m_flow.TakeBack();
    EXPECT_EQ(m_game.moveCount, stones);
    EXPECT_EQ(m_game.phase, Phase::HumanToMove);
    EXPECT_THAT(m_game.winLine, testing::IsEmpty());
  }
  EXPECT_TRUE(m_game.board == Board());

  // The computer has black, wins, and keeps its first stone.
  ResumeBefore({kBlackFive.begin(), kBlackFive.end() - 1});
  Play({14, 14});
  ASSERT_TRUE(m_game.IsOver());
  for (const int stones : {7, 5, 3, 1, 1}) {
    m_flow.TakeBack();
    EXPECT_EQ(m_game.moveCount, stones);
    EXPECT_EQ(m_game.currentMove, kBlackFive[stones - 1]);
  }
}

TEST_F(GameFlowTest, TheComputerTakesOverTheColourToMoveAndHandsItBack) {
  m_flow.Resume(GameOf({{7, 7}, {7, 8}}));
  m_flow.TakeBack();
  m_flow.SwitchToComputer();
  Reply();
  EXPECT_EQ(m_game.moveCount, 2);
  EXPECT_TRUE(m_game.HasBlack(kHuman));
  EXPECT_FALSE(m_game.sideFlag);

  m_flow.SwitchToTwoPlayers();
  Play({0, 0});
  Play({0, 1});
  EXPECT_EQ(m_game.board.At({0, 0}), m_game.board.At({7, 7}));
  EXPECT_EQ(m_game.board.At({0, 1}), Side::Second);

  m_flow.SwitchToComputer();
  Reply();
  EXPECT_EQ(m_game.moveCount, 5);
  EXPECT_TRUE(m_game.HasBlack(kComputer));
  EXPECT_TRUE(m_game.sideFlag);
}

}  // namespace
}  // namespace gomoku
