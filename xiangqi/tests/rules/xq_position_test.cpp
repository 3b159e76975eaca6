#include "xiangqi/rules/xq_position.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "common/rules/random.h"
#include "xiangqi/rules/piece_square_tables.h"
#include "xiangqi/tests/boards.h"

namespace xiangqi {
namespace {

using testing::UnorderedElementsAreArray;

void ExpectEqualToRecount(const XqPosition& position) {
  HashCode hash = position.SideToMove() == kBlack ? SharedHashCodes().side : HashCode();
  std::array<int, 2> sums{};
  for (const Square square : kPoints) {
    const Piece piece = position.Squares()[square];
    if (piece == kNoPiece) continue;
    hash ^= SharedHashCodes().Of(piece, square);
    sums[SideOf(piece)] += PieceSquareTables::Value(piece, square);
  }
  EXPECT_EQ(position.Hash(), hash);
  EXPECT_EQ(position.Sum(kRed), sums[kRed]);
  EXPECT_EQ(position.Sum(kBlack), sums[kBlack]);
  EXPECT_EQ(position.SideInCheck(), position.KingAttacked());
}

TEST(XqPositionTest, TheOpeningIsEvenAndHasTheKnownMoveSequences) {
  XqPosition position = MakePosition("");
  EXPECT_EQ(position.StaticScore(), 3);
  EXPECT_EQ(CountSequences(position, 1), 44);
  EXPECT_EQ(CountSequences(position, 2), 1'920);
  EXPECT_EQ(CountSequences(position, 3), 79'666);
  EXPECT_EQ(CountSequences(position, 4), 3'290'240);
}

TEST(XqPositionTest, HashCodesComeFromTheKeystreamOfTheZeroKey) {
  EXPECT_EQ(SharedHashCodes().side, (HashCode{0x418918DE, 0x671E068A}));
  EXPECT_EQ(MakePosition("").Hash(), (HashCode{0xE6DB463E, 0x052656D5}));
}

TEST(XqPositionTest, APieceHasExactlyItsLegalMoves) {
  struct Case {
    const char* what;
    const char* board;  // The piece in question comes first.
    const char* moves;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"a pawn before the river", "Pc4 Kd0 ke9", "c4c5"},
           {"a pawn across it", "Pc5 Kd0 ke9", "c5c6 c5b5 c5d5"},
           {"a pawn in the far corner", "Pa9 Kd0 ke9", "a9b9"},
           {"a hobbled knight", "Nb1 pb2 Kd0 ke9", "b1d2"},
           {"a bishop at the river, one eye blocked", "Bc4 pb3 Kd0 ke9", "c4e2"},
           {"an advisor in the palace's corner", "Af2 Kd0 ke9", "f2e1"},
           {"a king, who may not face the other", "Kd2 ke9", "d2d1"},
           {"a king, past a hobbled knight only", "Ke0 nf2 Pf1 Pe3 nb1 ke9", "e0e1 e0f0"},
           {"a cannon, over exactly one screen", "Ca0 pa1 ra5 ra7 Ad0 Ke0 rf2 kf9", "a0a5 a0b0 a0c0"},
           {"the only piece between the kings", "Ne4 Ke0 ke9", ""},
           {"a rook that may not become a screen", "Rd4 Pc4 Bd3 Pd5 pf4 Ke0 ce7 kd9", "d4f4"},
           {"a board without kings", "Pa3 ra9", "a3a4"},
       }) {
    XqPosition position = MakePosition(test.board);
    std::vector<Move> moves = LegalMoves(position);
    std::erase_if(moves, [&](Move move) { return move.Source() != ParseSquare(test.board + 1); });
    EXPECT_THAT(moves, UnorderedElementsAreArray(ParseMoves(test.moves))) << test.what;
  }
}

TEST(XqPositionTest, RefusesABoardOnWhichBlackIsInCheckSinceRedIsToMove) {
  XqPosition position = MakePosition("", "h2e2");
  const Board squares = position.Squares();
  const HashCode hash = position.Hash();
  for (const char* board : {"Kd0 Re5 ke9", "Kd0 Pe8 ke9", "Kd0 Nd7 ke9", "Kd0 Ce5 pe7 ke9", "Ke0 ke9"}) {
    EXPECT_FALSE(position.SetUpFromBoard(ParseBoard(board))) << board;
    EXPECT_EQ(position.Squares(), squares);
    EXPECT_EQ(position.Hash(), hash);
    EXPECT_EQ(position.MoveCount(), 2);
  }

  EXPECT_TRUE(position.SetUpFromBoard(ParseBoard("Kd0 rd5 ke9")));
  EXPECT_TRUE(position.SideInCheck());
  EXPECT_EQ(position.SideToMove(), kRed);
}

TEST(XqPositionTest, ListsCapturesWithTheDearestVictimAndCheapestMoverFirst) {
  MoveList moves;
  MakePosition("Kd0 Ra5 Pc5 aa7 pc6 rb5 ke9").ListMoves(moves, XqPosition::Listing::Captures);
  SortMovesByKey(moves);
  const auto capture = [](const char* move, int key) { return testing::FieldsAre(ParseMove(move), key); };
  EXPECT_THAT(std::vector(moves.begin(), moves.end()),
              testing::ElementsAre(capture("c5b5", 38), capture("a5b5", 36), capture("c5c6", 18), capture("a5a7", 6)));
}

TEST(XqPositionTest, RandomPlayAndTakeBackAgreeWithARecount) {
  for (int seed = 0; seed < 30; ++seed) {
    common::Random random(seed);
    XqPosition position = MakePosition("");
    std::vector<Board> boards;
    for (auto moves = LegalMoves(position); !moves.empty() && boards.size() < 200; moves = LegalMoves(position)) {
      boards.push_back(position.Squares());
      ASSERT_TRUE(position.PlayMove(moves[random.Below(static_cast<int>(moves.size()))]));
      ExpectEqualToRecount(position);

      ASSERT_TRUE(position.PassTurn());
      ASSERT_FALSE(position.KingAttacked()) << "the mover was left in check";
      position.UndoPassTurn();
    }
    for (; !boards.empty(); boards.pop_back()) {
      position.TakeBackMove();
      ASSERT_EQ(position.Squares(), boards.back());
      ExpectEqualToRecount(position);
    }
    position.TakeBackMove();
    EXPECT_EQ(position.Hash(), MakePosition("").Hash());
  }
}

TEST(XqPositionTest, AFullMoveListRefusesMovesAndPasses) {
  XqPosition position = MakePosition("");
  const std::vector<Move> shuffle = ParseMoves("a0a1 a9a8 a1a0 a8a9");
  int played = 0;
  while (position.PlayMove(shuffle[played % 4])) ++played;
  EXPECT_EQ(played, 255);

  const HashCode before = position.Hash();
  EXPECT_FALSE(position.PassTurn());
  EXPECT_EQ(position.Hash(), before);
  EXPECT_EQ(position.MoveCount(), 256);
}

TEST(XqPositionTest, ARepetitionIsLostByTheSideThatKeptChecking) {
  XqPosition position = MakePosition("Kd0 Ra8 ke9", "a8a9 e9e8 a9a8 e8e9");
  EXPECT_EQ(position.RepetitionKind(2), 0);
  EXPECT_EQ(position.RepetitionScore(position.RepetitionKind(1)), 4 - 9'900);
  position.PlayMove(ParseMove("a8a9"));
  EXPECT_EQ(position.RepetitionScore(position.RepetitionKind(1)), 9'900 - 5);

  position = MakePosition("", "a0a1 a9a8 a1a0 a8a9");
  EXPECT_EQ(position.RepetitionScore(position.RepetitionKind(1)), -20);
  ASSERT_TRUE(position.PassTurn() && position.PassTurn());
  EXPECT_EQ(position.RepetitionKind(1), 0);
}

}  // namespace
}  // namespace xiangqi
