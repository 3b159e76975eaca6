#include "gomoku/rules/computer_player.h"

#include <gmock/gmock.h>

#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

using enum Level;
using testing::Contains;
using testing::Not;

constexpr std::uint32_t kBudget = 2'000;

// What the level plays for X, which has that colour. The diagram need not have the right number of stones for it.
Choice Choose(Level level, Colour colour, const Diagram& diagram, std::uint32_t seed = 1) {
  WZ game;
  game.board = diagram.board;
  game.moveCount = colour == Colour::Black ? 19 : 20;
  game.AddStone({14, 14}, kO);
  common::Random random(seed);
  return ComputerPlayer(level, kBudget, random).ChooseMove(game).value();
}

TEST(ComputerPlayer, EveryLevelWinsOrDefendsInTheRightOrder) {
  const std::pair<const char*, Diagram> cases[] = {
      {"its five before the human's", {"XOOOO", "", "", "OXXXX*"}},
      {"the human's five before its live four", {"XXX", "", "", "XOOOO*"}},
      {"its live four before the human's", {"OOO", "", "", "*XXX*"}},
      {"the human's live three before its own", {"XX", "", "", "*OOO*"}},
  };
  for (const auto& [name, diagram] : cases) {
    for (const LevelName& entry : kLevels) {
      for (const Colour colour : {Colour::Black, Colour::White}) {
        EXPECT_THAT(diagram.marks, Contains(Choose(entry.level, colour, diagram).cell)) << name << ", " << entry.name;
      }
    }
  }
}

TEST(ComputerPlayer, TheLowestLevelWouldRatherMakeAFourThanDefend) {
  const Diagram diagram{"OOO", "", "", "OXXX**"};
  EXPECT_THAT(diagram.marks, Contains(Choose(AmateurLow, Colour::White, diagram).cell));
  EXPECT_THAT(diagram.marks, Not(Contains(Choose(AmateurMid, Colour::White, diagram).cell)));
}

TEST(ComputerPlayer, FromTheHighestAmateurLevelOnAFourMustNotBeAnsweredByALiveFour) {
  const Diagram diagram{"....X", "....X", "OXXX*", ".....O", ".....O", ".....O"};
  EXPECT_EQ(Choose(AmateurMid, Colour::White, diagram).cell, diagram.Mark());
  for (const Level level : {AmateurHigh, ProLow, ProMid}) {
    EXPECT_NE(Choose(level, Colour::White, diagram).cell, diagram.Mark());
  }
}

TEST(ComputerPlayer, OnlyProfessionalsKnowOfForbiddenPoints) {
  const Diagram own{"XXX*XX"};
  const Diagram humans{"OOO*OO"};
  EXPECT_EQ(Choose(AmateurHigh, Colour::Black, own).cell, own.Mark());
  EXPECT_EQ(Choose(AmateurHigh, Colour::White, humans).cell, humans.Mark());
  for (const Level level : {ProLow, ProMid, ProHigh}) {
    EXPECT_NE(Choose(level, Colour::Black, own).cell, own.Mark());
    EXPECT_EQ(Choose(level, Colour::White, own).cell, own.Mark());
    EXPECT_NE(Choose(level, Colour::White, humans).cell, humans.Mark());
  }
}

TEST(ComputerPlayer, SaysWhichSearchFoundItsMove) {
  const Diagram fours{".....O.O", ".....OO.", "OXXX*"};
  EXPECT_EQ(Choose(ProLow, Colour::White, fours).reason, MoveReason::FourChain);
  const Diagram threes{"..X", "..X", "XX*"};
  EXPECT_EQ(Choose(ProLow, Colour::White, threes).reason, MoveReason::Pattern);
  EXPECT_EQ(Choose(ProMid, Colour::White, threes).reason, MoveReason::ThreatSearch);
}

TEST(ComputerPlayer, OpensInTheCentreAnswersBesideItAndFindsNothingOnAFullBoard) {
  common::Random random(1);
  const WZ full = GameOf({kAllCells.begin(), kAllCells.end()});
  for (const LevelName& entry : kLevels) {
    const ComputerPlayer player(entry.level, kBudget, random);
    EXPECT_EQ(player.ChooseMove(GameOf({})).value().cell, kCentre);
    EXPECT_LE(CentreDistance(player.ChooseMove(GameOf({kCentre})).value().cell), 2);
    EXPECT_FALSE(player.ChooseMove(full));
  }
}

TEST(ComputerPlayer, TheHighestLevelGuardsItselfAndBeatsTheAmateursWithBothColours) {
  int wins = 0;
  int guardedMoves = 0;
  for (int seed = 0; seed < 12; ++seed) {
    common::Random random(seed);
    const Colour colour = seed % 2 ? Colour::Black : Colour::White;
    WZ game = GameOf({kCentre});
    const std::optional<Colour> winner = PlayOut(game, true, [&]() -> std::optional<Cell> {
      const Level level = game.IsBlacksTurn() == (colour == Colour::Black) ? ProHigh : kLevels[seed % 3].level;
      const std::optional<Choice> choice = ComputerPlayer(level, kBudget, random).ChooseMove(game);
      if (!choice) return std::nullopt;
      EXPECT_TRUE(game.board.IsEmpty(choice->cell));
      guardedMoves += choice->reason == MoveReason::Guard;
      return choice->cell;
    });
    wins += winner == colour;
  }
  EXPECT_GE(wins, 10);
  EXPECT_GT(guardedMoves, 0);
}

// A checksum of every move of a level's seeded games against itself, from two stones that lie differently each time.
std::uint32_t PlayingStyle(Level level) {
  constexpr std::uint32_t kSmallBudget = 50;
  std::uint32_t checksum = 0;
  for (int seed = 0; seed < 12; ++seed) {
    common::Random random(seed);
    WZ game = GameOf({kCentre, kCentre + Cell{1 + seed % 3, seed / 3}});
    PlayOut(game, IsProfessional(level), [&]() -> std::optional<Cell> {
      const std::optional<Choice> choice = ComputerPlayer(level, kSmallBudget, random).ChooseMove(game);
      if (!choice) return std::nullopt;
      checksum = 31 * checksum + IndexOf(choice->cell);
      return choice->cell;
    });
  }
  return checksum;
}

// The shortcuts that make the classifiers and searches fast must not change a move. Whoever changes a level's play on
// purpose puts the new checksum here.
TEST(ComputerPlayer, EveryLevelKeepsItsWayOfPlaying) {
  const std::pair<Level, std::uint32_t> cases[] = {
      {AmateurLow, 2550549215U}, {AmateurMid, 1650983241U}, {AmateurHigh, 2096240254U},
      {ProLow, 1498567996U},     {ProMid, 175684453U},      {ProHigh, 2795488731U},
  };
  for (const auto& [level, checksum] : cases) EXPECT_EQ(PlayingStyle(level), checksum);
}

}  // namespace
}  // namespace gomoku
