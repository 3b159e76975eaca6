#include "fivepath/rules/five_path_game.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "common/rules/random.h"
#include "fivepath/tests/layouts.h"

namespace fivepath {
namespace {

int TreeDepth(const GameNode& node) {
  int depth = 0;
  for (const auto& child : node.children) {
    if (child) depth = std::max(depth, 1 + TreeDepth(*child));
  }
  return depth;
}

FivePathGame::StepResult StepAtRandom(FivePathGame& game, common::Random& random) {
  int move = random.Below(kMoveCount);
  while (StepBlocked(game.Root(), move)) move = random.Below(kMoveCount);
  game.SelectPiece(PieceOf(move));
  return game.PlayerStep(DirectionOf(move));
}

// The sanitizers see to it that no node leaks.
TEST(FivePathGameTest, EveryLevelBeatsRandomStepsAndKeepsItsTreeSmall) {
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    for (int seed = 1; seed <= 2; ++seed) {
      common::Random random(seed);
      FivePathGame game;
      game.SetLevel(level);
      game.NewGame();

      int lost = 0;
      FivePathGame::StepResult answer;
      for (int turn = 0; !answer.won; ++turn) {
        ASSERT_LT(turn, 300);
        ASSERT_FALSE(StepAtRandom(game, random).won);
        answer = game.ComputerStep(random.Below(2) == 1);
        lost += answer.captures;
        ASSERT_EQ(CountPieces(game.Root().playerPieces), kPiecesPerSide - lost);
        ASSERT_LE(TreeDepth(game.Root()), 1);
      }
    }
  }
}

TEST(FivePathGameTest, ASideThatCannotMoveHasLost) {
  FivePathGame game;
  game.StartFrom(NewRootNode(ParseLayout("ab.1. 23... ..... ..... .....")));
  game.SelectPiece(0);
  EXPECT_THAT(game.PlayerStep(Direction::Left), testing::FieldsAre(0, true));

  game.StartFrom(ComputerToMove(ParseLayout("12.a. bc... ..... ..... .....")));
  EXPECT_THAT(game.ComputerStep(false), testing::FieldsAre(0, true));
}

TEST(FivePathGameTest, RemembersThePlayersStepButNotTheAnswer) {
  FivePathGame game;
  EXPECT_EQ(game.After(), StartLayout());
  game.SelectPiece(4);
  game.PlayerStep(Direction::Up);
  game.ComputerStep(false);
  EXPECT_EQ(ToText(game.Before()), "ab.de ..c.. ..... ..... 12345");
  EXPECT_EQ(ToText(game.After()), "ab.de ..c.. ..... ....5 1234.");
}

}  // namespace
}  // namespace fivepath
