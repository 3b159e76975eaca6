#include "fivepath/rules/game_node.h"

#include <gmock/gmock.h>

#include "fivepath/tests/layouts.h"

namespace fivepath {
namespace {

std::string PossibleMoves(const GameNode& node) {
  std::string moves;
  for (int move = 0; move < kMoveCount; ++move) {
    if (node.children[move]) moves += MoveText(node.side, move) + ' ';
  }
  return moves;
}

TEST(GameNodeTest, PiecesStepToFreePointsOfTheGrid) {
  EXPECT_EQ(ToText(*NewRootNode()), "abcde ..... ..... ..... 12345");
  EXPECT_EQ(ToText(*NewRootNodeHard()), "ab.de ..c.. ..... ..... 12345");
  EXPECT_EQ(PossibleMoves(*NewRootNode()), "1^ 2^ 3^ 4^ 5^ ");
  EXPECT_EQ(PossibleMoves(*NewRootNode(ParseLayout("2a... ..... ..4.. ....b ....5"))), "2v 4v 4< 4> 4^ 5< ");
}

TEST(GameNodeTest, TwoTakeOneOnAnOtherwiseEmptyLine) {
  struct Case {
    const char* what;
    const char* before;  // Piece 1 steps up.
    const char* after;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"beside the victim", "..... .a.2. ..1.. ..... ....b", "..... ..12. ..... ..... ....b"},
           {"behind its partner", "..... ...2a ..1.. ..... b....", "..... ..12. ..... ..... b...."},
           {"on the edge", "a2... ..1.. ..... ..... ....b", ".21.. ..... ..... ..... ....b"},
           {"along its own column", "a.... 2.... ..... 1.... ....b", "..... 2.... 1.... ..... ....b"},
           {"on both lines", "..a.. ..2.. .b.3. ..1.. ....c", "..... ..2.. ..13. ..... ....c"},
           {"a fourth enemy", "..... .a.2b ..1.. ..... .....", "..... .a12b ..... ..... ....."},
           {"a fourth friend apart", "..... a.2.3 .1... ..... ....b", "..... a12.3 ..... ..... ....b"},
           {"a gap to the victim", "..... a..2. ..1.. ..... ....b", "..... a.12. ..... ..... ....b"},
           {"a gap to the partner", "..... .a..2 ..1.. ..... ....b", "..... .a1.2 ..... ..... ....b"},
           {"the enemy in the middle", "..... 2a... ..1.. ..... ....b", "..... 2a1.. ..... ..... ....b"},
           {"walking up to two enemies", "..... ab... ..1.. ..... ....2", "..... ab1.. ..... ..... ....2"},
           {"the fourth piece leaving", "..... ..... a23.1 ..... ....b", "..... ....1 a23.. ..... ....b"},
       }) {
    SCOPED_TRACE(test.what);
    const auto root = NewRootNode(ParseLayout(test.before));
    const GameNode& child = *root->children[MoveNumber(0, Direction::Up)];
    EXPECT_EQ(ToText(child), test.after);
    EXPECT_EQ(child.cells, NewRootNode(ParseLayout(test.after))->cells);
    EXPECT_EQ(child.captures, CountPieces(root->computerPieces) - CountPieces(child.computerPieces));
    EXPECT_EQ(child.side, Side::Computer);
  }
}

}  // namespace
}  // namespace fivepath
