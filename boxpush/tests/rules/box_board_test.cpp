#include "boxpush/rules/box_board.h"

#include <gmock/gmock.h>

#include <cctype>

#include "boxpush/rules/level_clock.h"
#include "boxpush/tests/source_text.h"

namespace boxpush {
namespace {

using common::kDown, common::kLeft, common::kRight, common::kUp;
using enum StepResult;
using testing::ElementsAre;

CBoxBoard BoardWith(const LevelRows& rows) {
  std::string text = "M1\r\n";
  for (const std::string& row : rows) text += row + "\r\n";
  CBoxBoard board(text);
  EXPECT_TRUE(board.LoadLevel(1));
  return board;
}

LevelRows Picture(const CBoxBoard& board) {
  LevelRows rows(board.Size().row);
  for (Cell cell; cell.row < board.Size().row; ++cell.row) {
    for (cell.column = 0; cell.column < board.Size().column; ++cell.column) {
      const char* symbols = board.HasBox(cell) ? "#?#@" : board.Man() == cell ? "^?^$" : "-+ .";
      rows[cell.row] += symbols[static_cast<int>(board.GroundAt(cell))];
    }
  }
  return rows;
}

StepResult Play(CBoxBoard& board, char move) {
  constexpr std::array kSteps{kLeft, kUp, kRight, kDown};
  return board.MoveMan(kSteps.at(std::string_view("lurd").find(static_cast<char>(std::tolower(move)))));
}

StepResult WalkTo(CBoxBoard& board, Cell cell) {
  StepResult result = board.ClickCell(cell);
  while (board.IsWalking()) result = board.WalkPath();
  return result;
}

TEST(BoxBoard, EveryBuiltInLevelIsSolvedByTheLastMoveOfItsSolution) {
  CBoxBoard board(SourceText("assets/levels.txt"));
  std::istringstream solutions(SourceText("tests/solutions.txt"));
  for (int level = 1; level <= 125; ++level) {
    int number = 0;
    std::string moves;
    solutions >> number >> moves;
    ASSERT_EQ(number, level);
    ASSERT_TRUE(board.LoadLevel(level));
    for (const char move : moves.substr(0, moves.size() - 1)) {
      ASSERT_EQ(Play(board, move), std::isupper(move) ? Pushed : Walked) << "level " << level;
    }
    EXPECT_EQ(Play(board, moves.back()), Solved) << "level " << level;
  }
  EXPECT_FALSE(board.LoadLevel(126));
}

TEST(BoxBoard, LoadsTheFirstLevelOfThatNumberOrChangesNothing) {
  std::string tall;
  for (int row = 0; row < kMaxRows; ++row) tall += "+\r\n";
  CBoxBoard board(
      "M12\r\n+^#.+\r\n"
      "M1\r\n $@#.\r\n+ \r\n-    too long\r\n\r\n+ not a row\r\n"
      "M1\r\n^\r\n"
      "M2\r\n^ 21 columns of floor\r\n"
      "M3\r\n+ no man +\r\n"
      "M4\r\n+^^+\r\n"
      "M5\r\n^\r\n" +
      tall + "M6");
  ASSERT_TRUE(board.LoadLevel(1));
  for (const int number : {0, 2, 3, 4, 5, 6, 7}) EXPECT_FALSE(board.LoadLevel(number)) << number;
  EXPECT_THAT(Picture(board), ElementsAre(" $@#.", "+ ---", "-    "));
  EXPECT_EQ(board.LevelNumber(), 1);
}

TEST(BoxBoard, AStepWalksPushesOrIsBlocked) {
  struct Case {
    std::string before, after;
    StepResult result;
    int steps;
  };
  const Case cases[] = {
      {".^ +", ". ^+", Walked, 1},  {".^#.", ". ^@", Pushed, 1},  {"$@ +", ".$#+", Pushed, 1},
      {".^+ ", ".^+ ", Blocked, 0}, {".^#+", ".^#+", Blocked, 0}, {".^## ", ".^## ", Blocked, 0},
      {".^", ".^", Blocked, 0},     {".^#", ".^#", Blocked, 0},   {"@^#.", "@ ^@", Solved, 0},
      {"@^+", "@^+", Solved, 0},
  };
  for (const auto& [before, after, result, steps] : cases) {
    SCOPED_TRACE(before);
    CBoxBoard board = BoardWith({before});
    EXPECT_EQ(board.MoveMan({0, 0}), Blocked);
    EXPECT_EQ(board.MoveMan(kRight), result);
    EXPECT_THAT(Picture(board), ElementsAre(after));
    EXPECT_EQ(board.StepCount(), steps);
  }
}

TEST(BoxBoard, UndoTakesPushesBackInTurnAndKeepsTheStepCount) {
  CBoxBoard board = BoardWith({". #^# ."});
  for (const char move : std::string("LrRl")) Play(board, move);

  EXPECT_TRUE(board.UndoPush());
  EXPECT_THAT(Picture(board), ElementsAre(".# ^# ."));
  EXPECT_TRUE(board.UndoPush());
  EXPECT_THAT(Picture(board), ElementsAre(". #^# ."));
  EXPECT_FALSE(board.UndoPush());
  EXPECT_EQ(board.StepCount(), 4);

  board.MoveMan(kLeft);
  board.LoadLevel(1);
  EXPECT_FALSE(board.CanUndo());
  EXPECT_EQ(board.StepCount(), 0);
}

TEST(BoxBoard, AClickWalksTheShortestWayOrSaysWhyNot) {
  const LevelRows rows{"-+++++++",  //
                       "+^ # + +",  //
                       "+  + +.+",  //
                       "+    +++"};
  struct Case {
    Cell click;
    StepResult result;
    Cell man;
    int steps;
  };
  const Case cases[] = {
      {{1, 1}, OwnCell, {1, 1}, 0},  {{3, 2}, Wall, {1, 1}, 0},    {{0, 0}, Outside, {1, 1}, 0},
      {{-1, 2}, Outside, {1, 1}, 0}, {{6, 1}, Blocked, {1, 1}, 0}, {{4, 1}, Walked, {4, 1}, 7},
      {{3, 1}, Pushed, {3, 1}, 2},
  };
  for (const auto& [click, result, man, steps] : cases) {
    SCOPED_TRACE(testing::Message() << click.column << ',' << click.row);
    CBoxBoard board = BoardWith(rows);
    EXPECT_EQ(WalkTo(board, click), result);
    EXPECT_EQ(board.Man(), man);
    EXPECT_EQ(board.StepCount(), steps);
  }
  // Of two equal ways, the one that the search from the target meets first.
  EXPECT_THAT(BoardWith(rows).FindWalkPath({2, 2}), ElementsAre(Cell{2, 1}, Cell{2, 2}));
}

TEST(BoxBoard, TheEdgeOfAnUnwalledLevelOfFullSizeStopsStepsAndSearches) {
  LevelRows rows(kMaxRows, '-' + std::string(kMaxColumns - 1, ' '));
  rows.front().replace(0, 2, "^.");
  rows.back().back() = '#';
  CBoxBoard board = BoardWith(rows);
  EXPECT_EQ(board.MoveMan(kLeft), Blocked);
  EXPECT_EQ(board.MoveMan(kUp), Blocked);
  EXPECT_EQ(WalkTo(board, {kMaxColumns - 1, kMaxRows - 1}), Blocked);
  EXPECT_EQ(board.StepCount(), kMaxColumns + kMaxRows - 3);
}

TEST(LevelClock, RunsOnlyOnceStepsAreCountedAndBeginsAgainAfterAnHour) {
  LevelClock clock;
  clock.Tick(0);
  for (int second = 0; second < 3599; ++second) clock.Tick(1);
  EXPECT_EQ(std::pair(clock.Minutes(), clock.Seconds()), std::pair(59, 59));
  clock.Tick(1);
  EXPECT_EQ(std::pair(clock.Minutes(), clock.Seconds()), std::pair(0, 0));
}

}  // namespace
}  // namespace boxpush
