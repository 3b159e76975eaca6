#include "xiangqi/rules/chess_game.h"

#include <gmock/gmock.h>

#include "xiangqi/tests/boards.h"
#include "xiangqi/tests/games.h"

namespace xiangqi {
namespace {

using ClickResult = ChessGame::ClickResult;

class ChessGameTest : public testing::Test {
 protected:
  void Play(const ScriptedGame& script, Players players) {
    m_game.Position() = MakePosition(script.board);
    m_game.Start(players, kLevels[0]);
    for (const Move move : ParseMoves(script.moves)) {
      ASSERT_TRUE(m_game.IsRunning()) << "over before " << testing::PrintToString(move);
      if (m_game.State() == GameState::ComputerThinking) {
        m_game.PlayComputerMove(move);
      } else {
        m_game.Click(move.Source());
        m_game.Click(move.Destination());
      }
      ASSERT_EQ(m_game.LastMove(), move);
    }
  }

  ClickResult Click(const char* square) { return m_game.Click(ParseSquare(square)); }

  common::Random m_random{1};
  ChessGame m_game{m_random, [] { return std::chrono::milliseconds(0); }};
};

TEST_F(ChessGameTest, EveryEndingComesWithTheLastMoveAndNamesTheRightSide) {
  struct Case {
    ScriptedGame script;
    Players players;
    Ending ending;
  };
  for (const Case& test : std::initializer_list<Case>{
           {kRedMates, Players::HumanRed, Ending::HumanWon},
           {kRedMates, Players::ComputerRed, Ending::ComputerWon},
           {kRedStalemates, Players::HumanRed, Ending::HumanWon},
           {kRedKeepsChecking, Players::HumanRed, Ending::HumanKeptChecking},
           {kRedKeepsChecking, Players::ComputerRed, Ending::ComputerKeptChecking},
           {kBlackKeepsChecking, Players::HumanRed, Ending::ComputerKeptChecking},
           {kBlackKeepsChecking, Players::ComputerRed, Ending::HumanKeptChecking},
           {kBothShuffle, Players::HumanRed, Ending::Repetition},
           {Stroll(50), Players::TwoHumans, Ending::MoveLimit},
           // The hundredth move completes the repetition.
           {Stroll(44, kRedChecks), Players::TwoHumans, Ending::ComputerKeptChecking},
       }) {
    SCOPED_TRACE(test.script.moves);
    Play(test.script, test.players);
    EXPECT_EQ(m_game.Verdict(), test.ending);
    EXPECT_FALSE(m_game.IsRunning());
  }
}

TEST_F(ChessGameTest, ACaptureRestartsTheCountOfMoves) {
  Play(Stroll(49, "a8b8 b5b8 a1a2"), Players::TwoHumans);
  EXPECT_TRUE(m_game.IsRunning());
  EXPECT_EQ(m_game.Position().MoveCount(), 2);
}

TEST_F(ChessGameTest, TheSelectionFollowsOwnPiecesAndSurvivesIllegalTargets) {
  Play({"Ke0 Ne4 Ra0 ke9 pa6", ""}, Players::HumanRed);
  EXPECT_EQ(Click("a6"), ClickResult::Ignored);
  EXPECT_EQ(Click("e4"), ClickResult::Selected);
  EXPECT_EQ(Click("e5"), ClickResult::Ignored) << "not a knight's move";
  EXPECT_EQ(Click("d6"), ClickResult::Ignored) << "the kings would face each other";
  EXPECT_EQ(m_game.Selection(), ParseSquare("e4"));

  EXPECT_EQ(Click("a0"), ClickResult::Selected);
  EXPECT_EQ(Click("a6"), ClickResult::Moved);
  EXPECT_EQ(m_game.Selection(), std::nullopt);
  EXPECT_EQ(Click("e9"), ClickResult::Ignored) << "the computer's turn";
}

}  // namespace
}  // namespace xiangqi
