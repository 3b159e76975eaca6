#include <gmock/gmock.h>

#include "gomoku/rules/four_chain.h"
#include "gomoku/rules/threat_search.h"
#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

constexpr std::uint32_t kBudget = 10'000;

// A four on the mark prepares two fours at once on the cell below it.
Diagram FourThenDoubleFour() { return {"....O", "...OX", "....X", "OXXX*", "......XXXO"}; }

TEST(FourChain, ADoubleFourEndsAChainOnlyForWhite) {
  Diagram diagram = FourThenDoubleFour();
  const Board before = diagram.board;
  EXPECT_EQ(FourChainRootWhite(diagram.board, kX, kBudget), diagram.Mark());
  EXPECT_EQ(FourChainRootWhiteFull(diagram.board, kX, kBudget), diagram.Mark());
  EXPECT_FALSE(FourChainRootBlack(diagram.board, kX, kBudget));
  EXPECT_TRUE(diagram.board == before);
}

TEST(FourChain, BlackWinsByAFourThatLeavesALiveFour) {
  Diagram diagram{"....X", "....X", "OXXX*"};
  EXPECT_EQ(FourChainRootBlack(diagram.board, kX, kBudget), diagram.Mark());
  EXPECT_EQ(FourChainRootBlackFull(diagram.board, kX, kBudget), diagram.Mark());
}

TEST(FourChain, UselessFoursEatTheBudgetAndTheFullSearchHasAQuarterOfIt) {
  Diagram diagram = FourThenDoubleFour();
  for (const int row : {0, 1, 2, 12, 13, 14}) diagram.board.Place({0, row}, kX);
  EXPECT_FALSE(FourChainRootWhite(diagram.board, kX, 0));
  EXPECT_FALSE(FourChainRootWhiteFull(diagram.board, kX, 1));
  EXPECT_TRUE(FourChainRootWhite(diagram.board, kX, 1));
}

TEST(Searches, WhiteWinsAtOnceIfBlackMayNotBlock) {
  Diagram diagram{".....O.O", ".....OO.", "OXXX*"};
  EXPECT_EQ(FourChainRootWhite(diagram.board, kX, 0), diagram.Mark());
  EXPECT_EQ(ThreatSearchRootWhite(diagram.board, kX, 0, 0), diagram.Mark());
}

TEST(ThreatSearch, ADoubleThreeWinsForWhiteUnlessTheDefenderIsFaster) {
  Diagram diagram{"..X", "..X", "XX*"};
  EXPECT_EQ(ThreatSearchRootWhite(diagram.board, kX, 3, kBudget), diagram.Mark());
  EXPECT_FALSE(ThreatSearchRootWhite(diagram.board, kX, 4, kBudget));
  EXPECT_FALSE(ThreatSearchRootBlack(diagram.board, kX, 3, kBudget));

  for (const int column : {8, 9, 10}) diagram.board.Place({column, 12}, kO);
  EXPECT_FALSE(ThreatSearchRootWhite(diagram.board, kX, 0, kBudget));
}

TEST(ThreatSearch, TheDeepSearchLooksOneThreatFurther) {
  // A three on the mark leaves a four and a three on the cell below it.
  Diagram diagram{"..X", "XX*", "....XXXO"};
  EXPECT_TRUE(ThreatSearchRootBlack(diagram.board, kX, 3, kBudget));
  EXPECT_FALSE(ThreatSearchRootBlack(diagram.board, kX, 4, kBudget));
  EXPECT_TRUE(ThreatSearchRootBlackDeep(diagram.board, kX, 4, kBudget));
}

TEST(ThreatSearch, FailsAgainstFivesThatItCannotBlock) {
  Diagram two{"XXX", "", "", "OOOO"};
  EXPECT_FALSE(ThreatSearchRootWhite(two.board, kX, 0, kBudget));

  Diagram forbidden{".....X.X", ".....XX.", "XOOOO*"};
  EXPECT_FALSE(ThreatSearchRootBlack(forbidden.board, kX, 0, kBudget));
}

TEST(Guard, ReplacesOnlyAMoveThatLosesAndCanBeBettered) {
  constexpr Cell kFarAway{14, 14};
  Diagram threat{"*OOO*"};
  for (const auto guard : {GuardAgainstBlack, GuardAgainstWhite}) {
    const std::optional<Cell> defence = guard(threat.board, kFarAway, kBudget);
    ASSERT_TRUE(defence);
    EXPECT_FALSE(guard(threat.board, *defence, kBudget));
    EXPECT_THAT(threat.marks, testing::Contains(*defence));

    Diagram lost{"OOOO"};
    EXPECT_FALSE(guard(lost.board, kFarAway, kBudget));
  }
}

}  // namespace
}  // namespace gomoku
