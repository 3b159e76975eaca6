#include "tilematch/rules/shift_rules.h"

#include <gmock/gmock.h>

#include "tilematch/tests/boards.h"

namespace tilematch {
namespace {

using enum BoardShiftMode;

// Small enough to read: the parts are three columns wide and two rows high.
constexpr BoardGeometry kSmall{6, 4, 0, {}, kFirstTile + Cell{3, 2}};

// '*' marks the two gaps. The order in which the player picked them must not matter.
void ExpectShift(BoardShiftMode mode, const Rows& before, const Rows& after, const BoardGeometry& geometry = kSmall) {
  Rows emptied = before;
  std::vector<Cell> gaps;
  for (int row = 0; row < std::ssize(before); ++row) {
    for (int column = 0; column < std::ssize(before[row]); ++column) {
      if (before[row][column] != '*') continue;
      emptied[row][column] = '.';
      gaps.push_back(kFirstTile + Cell{column, row});
    }
  }
  for (const CellPair order : {CellPair{gaps[0], gaps[1]}, CellPair{gaps[1], gaps[0]}}) {
    TileGrid grid = GridOf(emptied);
    CloseGaps(grid, geometry, mode, order);
    EXPECT_EQ(grid, GridOf(after)) << kShiftModeNames[static_cast<int>(mode) - 1];
  }
}

TEST(ShiftRulesTest, EveryModeMovesItsOwnWay) {
  const Rows inner{"ABCDEF", "GH*JKL", "MNO*QR", "STUVWX"};
  ExpectShift(Still, inner, {"ABCDEF", "GH.JKL", "MNO.QR", "STUVWX"});
  ExpectShift(Down, inner, {"AB..EF", "GHCDKL", "MNOJQR", "STUVWX"});
  ExpectShift(Left, inner, {"ABCDEF", "GHJKL.", "MNOQR.", "STUVWX"});
  ExpectShift(TogetherVertically, inner, {"AB.DEF", "GHCJKL", "MNOVQR", "STU.WX"});
  ExpectShift(TogetherHorizontally, inner, {"ABCDEF", ".GHJKL", "MNOQR.", "STUVWX"});
  ExpectShift(UpperLeftLowerRight, inner, {"ABCDEF", "GHJKL.", ".MNOQR", "STUVWX"});
  ExpectShift(LeftDownRightUp, inner, {"AB.DEF", "GHCJKL", "MNOVQR", "STU.WX"});
  ExpectShift(Inward, inner, {".BCDEF", "AGHJKL", "MNOQRX", "STUVW."});

  const Rows outer{"*BCDEF", "GHIJKL", "MNOPQR", "STUVW*"};
  ExpectShift(ApartVertically, outer, {"GBCDEF", ".HIJKL", "MNOPQ.", "STUVWR"});
  ExpectShift(ApartHorizontally, outer, {"BC.DEF", "GHIJKL", "MNOPQR", "STU.VW"});
  ExpectShift(Outward, outer, {"GBCDEF", "HI.JKL", "MNO.PQ", "STUVWR"});

  ExpectShift(LeftDownRightUp, {"A..*", "B..E", "C..F", "*..G"}, {"...E", "A..F", "B..G", "C"});
}

TEST(ShiftRulesTest, TwoGapsInOneLineBothClose) {
  ExpectShift(Down, {"A", "*", "B", "*"}, {"", "", "A", "B"});
  ExpectShift(Left, {"*A*BCD"}, {"ABCD"});
  ExpectShift(ApartHorizontally, {"**ABCD"}, {"A..BCD"});
  ExpectShift(TogetherHorizontally, {"ABC**D"}, {"ABCD"});
  ExpectShift(UpperLeftLowerRight, {"", "", "AB*C*D"}, {"", "", "..ABCD"});
}

TEST(ShiftRulesTest, AFallEndsAtAnEmptyCellButASlideTakesItAlong) {
  ExpectShift(Left, {"*AB.CD", "*.E"}, {"AB..CD", "..E"});
  ExpectShift(UpperLeftLowerRight, {"*AB.CD", "*.E"}, {"AB.CD", ".E"});
}

TEST(ShiftRulesTest, TheSecondPhaseClosesOnlyEmptyCells) {
  // The second slide puts A where the first gap had come to rest.
  ExpectShift(Inward, {"GHIJKL", "A.**"}, {"G.I.KL", ".HAJ"}, {8, 4, 0, {}, kFirstTile + Cell{4, 2}});
}

TEST(ShiftRulesTest, TheDifficultiesDivideTheBoardAsTheyShould) {
  for (int level = 1; level <= 3; ++level) {
    common::Random random(1);
    TileBoard board(random);
    board.Deal(level);
    const CellPair corners{kFirstTile, {2 * level + 11, level + 7}};
    for (const Cell cell : corners) board.Grid()[cell] = kEmpty;
    board.ApplyShift(Outward, corners);
    EXPECT_TRUE(board.Grid().IsEmpty({level + 6, level + 3})) << level;
    EXPECT_TRUE(board.Grid().IsEmpty({level + 7, level + 4})) << level;
  }
}

}  // namespace
}  // namespace tilematch
