#include "gomoku/rules/renju_rules.h"

#include <gmock/gmock.h>

#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

TEST(RenjuRules, JudgesBlacksMoveBeforeAndAfterItIsPlayed) {
  const struct {
    const char* name;
    Diagram diagram;
    ForbiddenKind kind;
  } cases[] = {
      {"two live threes", {"..X", "..X", "XX*"}, ForbiddenKind::DoubleThree},
      {"two split threes", {"...X", "....", "...X", "XX.*"}, ForbiddenKind::DoubleThree},
      {"a three is closed", {"...X", "...X", "OXX*"}, ForbiddenKind::None},
      {"a three is hemmed in", {"....X..", "....X..", "O.XX*.O"}, ForbiddenKind::None},
      {"a three touches the edge", Diagram({"..X", "..X", "XX*"}, {0, 5}), ForbiddenKind::None},
      {"a three could only grow to six", {".....X", ".....X", "X..XX*..X"}, ForbiddenKind::None},
      {"four and three", {"....X", "....X", "OXXX*"}, ForbiddenKind::None},
      {"two fours", {"....X", "....X", "....X", "OXXX*"}, ForbiddenKind::DoubleFour},
      {"a four could only grow to six", {"....X", "....X", "....X", "OXXX*.X"}, ForbiddenKind::None},
      {"six", {"XX*XXX"}, ForbiddenKind::Overline},
      {"five and six", {"..X", "..X", "XX*XXX", "..X", "..X"}, ForbiddenKind::None},
      {"five and two threes", {"X.X", ".XX", "XX*XX"}, ForbiddenKind::None},
  };
  for (auto [name, diagram, kind] : cases) {
    SCOPED_TRACE(name);
    for (const bool played : {false, true}) {
      if (played) diagram.board.Place(diagram.Mark(), kX);
      const Board before = diagram.board;
      EXPECT_EQ(CheckForbidden(diagram.board, diagram.Mark(), kX), kind);
      EXPECT_TRUE(diagram.board == before);
    }
  }
}

TEST(RenjuRules, FindsTwoFoursInOneLineInEveryDirection) {
  for (const std::string_view line :
       {"X.*XX.X", "X.X*X.X", "X.XX*.X", "XX.*X.XX", "XX.X*.XX", "XXX.*.XXX", "*.XXX.X"}) {
    for (const Cell step : kSteps) {
      Board board;
      const auto star = static_cast<int>(line.find('*'));
      for (int i = 0; i < std::ssize(line); ++i) {
        if (line[i] == 'X') board.Place(kCentre + step * (i - star), kX);
      }
      EXPECT_EQ(CheckForbidden(board, kCentre, kX), star > 0 ? ForbiddenKind::DoubleFour : ForbiddenKind::None) << line;
    }
  }
}

TEST(RenjuRules, AThreeThatMustGrowThroughAForbiddenPointIsNoThree) {
  // The gap of the row's three would make six in its column.
  Diagram diagram{".X..", ".X.X", ".X.X", "X.X*", ".X..", ".X.."};
  diagram.board.Place(diagram.Mark() + Cell{-1, -1}, kO);
  EXPECT_EQ(QuickForbiddenKind(diagram.board, diagram.Mark(), kX), ForbiddenKind::DoubleThree);
  EXPECT_EQ(CheckForbidden(diagram.board, diagram.Mark(), kX), ForbiddenKind::None);
}

TEST(RenjuRules, AFiveIsTheStartOfItsRunAndADiagonalGoesBeforeARow) {
  const Diagram seven({"XXXXXXX"}, {8, 14});
  EXPECT_EQ(HasFive(seven.board, {14, 14}, kX), (Five{{{8, 14}, {9, 14}, {10, 14}, {11, 14}, {12, 14}}}));
  EXPECT_FALSE(HasExactFive(seven.board, {14, 14}, kX));
  EXPECT_FALSE(HasFive(seven.board, {14, 14}, kO));

  const Diagram two({"XXXXX", "...X", "..X", ".X", "X"}, {0, 0});
  EXPECT_EQ(HasExactFive(two.board, {4, 0}, kX), (Five{{{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}}));
}

}  // namespace
}  // namespace gomoku
