#include <gmock/gmock.h>

#include "gomoku/rules/candidate_map.h"
#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/defences.h"
#include "gomoku/rules/renju_classifiers.h"
#include "gomoku/rules/threat_line.h"
#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

using testing::UnorderedElementsAreArray;

std::uint32_t CodeOf(Shape shape) {
  PatternCode code;
  code.Add(shape);
  return code.Bits();
}

TEST(Classifiers, GiveALineItsBestShape) {
  using enum Shape;
  const struct {
    std::string_view line;
    Shape plain, forBlack, fours;
  } cases[] = {
      {"XXXX*", Five, Five, Four},
      {"XXX*", LiveFour, LiveFour, LiveFour},
      {"OXXX*", Four, Four, Four},
      {"XX.X*", Four, Four, Four},
      {"OXXX*.X", Four, Two, Four},
      {"XX*..X", LiveThree, LiveThree, Nothing},
      {"XX*", LiveThree, LiveThree, Nothing},
      {"X.X*", LiveThree, LiveThree, Nothing},
      {"OXX*", Three, Three, Nothing},
      {"O.XX*.O", Three, Three, Nothing},
      {"X..X*", Three, Three, Nothing},
      {"X..*", LiveTwo, LiveTwo, Nothing},
      {"OX*", Two, Two, Nothing},
      {"OXXX*O", Nothing, Nothing, Nothing},
  };
  for (const auto& [line, plain, forBlack, fours] : cases) {
    for (const std::string& text : {std::string(line), std::string(line.rbegin(), line.rend())}) {
      SCOPED_TRACE(text);
      Diagram diagram{text};
      EXPECT_EQ(ClassifyCell(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(plain));
      EXPECT_EQ(ClassifyCellQuick(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(forBlack));
      EXPECT_EQ(ClassifyCellRenju(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(forBlack));
      EXPECT_EQ(ClassifyFours(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(fours));
    }
  }
}

TEST(Classifiers, CountEachDirectionAndStopAtTheEdge) {
  const Diagram corner({"*XXX", "XX", "X", "X", "X"}, {0, 0});
  EXPECT_EQ(ClassifyCell(corner.board, {0, 0}, kX).Bits(), 0x40000U + 0x1000 + 1);
  EXPECT_EQ(ClassifyCell(corner.board, {1, 0}, kX).Bits(), 0U);
}

TEST(Classifiers, ForBlackAFourIsNotLiveIfOneEndWouldMakeSix) {
  Diagram diagram{"X.XX*X"};
  EXPECT_EQ(ClassifyCellQuick(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(Shape::LiveFour));
  EXPECT_EQ(ClassifyCellRenju(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(Shape::Four));
  EXPECT_EQ(ClassifyFoursRenju(diagram.board, diagram.Mark(), kX).Bits(), CodeOf(Shape::Four));
}

TEST(Classifiers, ForWhiteAForbiddenPointIsAsGoodAsAStone) {
  // Black, O, may not play in the gap of the row.
  Diagram diagram{"..O.O", "..OO.", "XX.*."};
  const TrapCode code = ClassifyWithTraps(diagram.board, diagram.Mark(), kX);
  EXPECT_EQ(code.Count(Shape::LiveFour), 1);
  EXPECT_FALSE(code.IsPlain(Shape::LiveFour));

  Diagram plain{"XXX*"};
  EXPECT_TRUE(ClassifyWithTraps(plain.board, plain.Mark(), kX).IsPlain(Shape::LiveFour));
}

TEST(Defences, OfAThreeAreItsEndsAndItsGap) {
  common::Random random(1);
  for (const std::string_view line : {"*OOO*", "*OO*O*", "*O*OO*"}) {
    const Diagram diagram{line};
    const Defences found = FindThreeDefences(diagram.board, diagram.marks[1], kX);
    EXPECT_THAT(std::vector(found.begin(), found.end()), UnorderedElementsAreArray(diagram.marks)) << line;
    EXPECT_EQ(ChooseThreeDefence(diagram.board, diagram.marks[1], kX, random).has_value(), diagram.marks.size() == 3);
  }
}

TEST(Defences, AThreatIsUnsafeIfItsAnswerThreatensBack) {
  Diagram quiet{"OXXX**"};
  EXPECT_TRUE(FourIsSafe(quiet.board, quiet.Mark(), kX));
  EXPECT_EQ(FourReplyBlack(quiet.board, quiet.Mark(), kX), quiet.marks[1]);

  Diagram three{"OXXX*.", ".....O", ".....O"};
  EXPECT_TRUE(FourIsSafe(three.board, three.Mark(), kX));
  EXPECT_FALSE(FourIsSafeVsHuman(three.board, three.Mark(), kX));

  Diagram four{"OXXX*.", ".....O", ".....O", ".....O", ".....X"};
  EXPECT_FALSE(FourIsSafe(four.board, four.Mark(), kX));
  EXPECT_FALSE(FourReplyBlack(four.board, four.Mark(), kX));
  EXPECT_FALSE(FourReplyWhite(four.board, four.Mark(), kX));

  Diagram liveThree{"XX*.", "...O", "...O"};
  EXPECT_FALSE(ThreeIsSafe(liveThree.board, liveThree.Mark(), kX));
}

TEST(Defences, ForBlackAFourThatCanOnlyGrowIntoSixHasNoAnswer) {
  // Both fours through the stone share their gap.
  const Diagram diagram{"XX*X*X"};
  Board board = diagram.board;
  const Cell stone = diagram.marks[1];
  EXPECT_EQ(ClassifyFours(board, stone, kX).Fours(), 1);
  EXPECT_EQ(ClassifyFoursRenju(board, stone, kX).Bits(), 0U);
  EXPECT_EQ(FourReplyWhite(board, stone, kX), diagram.marks[0]);
  EXPECT_FALSE(FourReplyBlack(board, stone, kX));
  EXPECT_EQ(board, diagram.board);
}

TEST(ThreatLine, IsARowOfThreatsThatAddUpToAThree) {
  Board empty;
  EXPECT_FALSE(FindThreatLine(empty, kX));

  // The marks make fours, or threes, in their columns; with the stone between them they make a three in their row.
  Diagram fours{"O.O", "X.X", "XOX", "XOX", "*X*"};
  const auto ofFours = FindThreatLine(fours.board, kX);
  ASSERT_TRUE(ofFours);
  EXPECT_EQ(ofFours->kind, Shape::Four);
  EXPECT_EQ(ofFours->point, fours.marks[1]);

  Diagram threes{"XOX", "XOX", "*X*"};
  const auto ofThrees = FindThreatLine(threes.board, kX);
  ASSERT_TRUE(ofThrees);
  EXPECT_EQ(ofThrees->kind, Shape::LiveThree);
  EXPECT_FALSE(FindThreatLineWithFour(threes.board, kX));
}

TEST(CandidateMap, FollowsTheBoardStoneByStone) {
  common::Random random(1);
  Board board;
  std::array maps{CandidateMap(board, kX, Need::ForThree), CandidateMap(board, kX, Need::ForFour)};
  for (int stones = 0; stones < 150; ++stones) {
    const Cell changed = CellOf(random.Below(kCellCount));
    board.IsEmpty(changed) ? board.Place(changed, stones % 3 ? kX : kO) : board.Remove(changed, board.At(changed));
    for (int i = 0; i < 2; ++i) {
      maps[i].MarkLinesThrough(board, changed);
      std::vector<Cell> marked;
      for (const Cell cell : maps[i].Cells()) marked.push_back(cell);
      std::vector<Cell> expected;
      std::ranges::copy_if(kAllCells, std::back_inserter(expected), [&](Cell cell) {
        return ClassifyCell(board, cell, kX).HasAtLeast(i == 0 ? Shape::Three : Shape::Four);
      });
      ASSERT_EQ(marked, expected);
    }
  }
}

}  // namespace
}  // namespace gomoku
