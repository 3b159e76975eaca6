#include "tilematch/rules/tile_game.h"

#include <gmock/gmock.h>

#include <bitset>
#include <map>
#include <string>

#include "tilematch/tests/boards.h"

namespace tilematch {
namespace {

using Click = TileGame::ClickResult;
using Mark = TileGame::Mark;
using Outcome = TileGame::Outcome;
using Tick = TileGame::TickResult;

constexpr CellPair kFirstTwo{{{2, 2}, {3, 2}}};

class TileGameTest : public testing::Test {
 protected:
  TileGameTest() { m_game.Start(1); }

  void Lay(const Rows& rows) { m_game.Board().Grid() = GridOf(rows); }

  void RunClockTo(int time) {
    while (m_game.Time() > time) ASSERT_EQ(m_game.Tick(), Tick::Ticked);
  }

  // Removes a pair that leaves `time` on the clock and another pair on the board.
  Outcome RemovePairLeaving(int time) {
    RunClockTo(time - 5);
    Lay({"AABB"});
    return Remove(m_game, kFirstTwo);
  }

  common::Random m_random{1};
  TileGame m_game{m_random};
};

// Takes the first pair that it sees, timed so that each earns a lucky draw. True if it wins.
bool PlayToTheEnd(TileGame& game) {
  const TileGrid& grid = game.Board().Grid();
  for (std::size_t tiles = grid.Tiles().size();; tiles = grid.Tiles().size()) {
    while (game.Time() > 282) game.Tick();
    game.HideBonus();
    const Outcome outcome = Remove(game, game.Board().FindPair().value());
    std::bitset<kKindCount + 1> odd;
    for (const Cell cell : grid.Tiles()) odd.flip(game.Board().Geometry().Contains(cell) ? grid[cell] : 0);
    if (odd.any() || grid.Tiles().size() != tiles - 2) {
      ADD_FAILURE() << "a tile went astray in stage " << game.Stage() << testing::PrintToString(grid);
      return false;
    }
    if (outcome == Outcome::AllCleared || outcome == Outcome::Stuck) return outcome == Outcome::AllCleared;
    if (outcome == Outcome::StageCleared) game.NextStage();
  }
}

TEST_F(TileGameTest, ABotClearsAllElevenStagesAndNoTileIsEverLost) {
  for (int level = 1; level <= 3; ++level) {
    // Like any player, it may run out of reshuffles and have to try again.
    int attempts = 0;
    do {
      ASSERT_LT(attempts++, 50) << level;
      m_game.Start(level);
    } while (!PlayToTheEnd(m_game));
    EXPECT_EQ(m_game.Stage(), 11);
  }
}

TEST_F(TileGameTest, ClicksSelectUnselectAndReject) {
  Lay({"AB", "BA"});
  EXPECT_EQ(m_game.Click({4, 2}), Click::Ignored);
  EXPECT_FALSE(m_game.DropSelection());
  for (const auto& [second, result] : {std::pair(Cell{2, 2}, Click::Unselected),
                                       std::pair(Cell{3, 2}, Click::OtherKind), std::pair(Cell{3, 3}, Click::NoPath)}) {
    EXPECT_EQ(m_game.Click({2, 2}), Click::Selected);
    EXPECT_EQ(m_game.Click(second), result);
    EXPECT_EQ(m_game.MarkAt({2, 2}), Mark::None);
  }
  m_game.Click({2, 2});
  EXPECT_TRUE(m_game.DropSelection());
  EXPECT_EQ(m_game.MarkAt({2, 2}), Mark::None);
}

TEST_F(TileGameTest, APairGivesTimeAndALittleExtraWhenTheBarOverflows) {
  RemovePairLeaving(300);
  EXPECT_EQ(m_game.Time(), 300);
  RemovePairLeaving(301);
  EXPECT_EQ(m_game.Time(), 302);
  EXPECT_EQ(m_game.Score(), 20);
}

TEST_F(TileGameTest, AClearedStagePaysForWhatIsLeftAndTheNextOneAddsToIt) {
  m_game.ShowHint();
  m_game.Reshuffle();
  RunClockTo(115);
  Lay({"AA"});
  ASSERT_EQ(Remove(m_game, kFirstTwo), Outcome::StageCleared);
  EXPECT_EQ(m_game.Score(), 10 + 120 + 3 * 10 + 1 * 20);
  EXPECT_EQ(m_game.Tick(), Tick::Halted);

  m_game.NextStage();
  EXPECT_THAT((std::array{m_game.Stage(), m_game.Hints(), m_game.Reshuffles(), m_game.Time()}),
              testing::ElementsAre(2, 4, 2, 300));
}

TEST_F(TileGameTest, ADeadBoardSpendsAReshuffleOrEndsTheGame) {
  for (const Outcome outcome : {Outcome::Reshuffled, Outcome::Reshuffled, Outcome::Stuck}) {
    Lay({"CCAB", "..BA"});
    EXPECT_EQ(Remove(m_game, kFirstTwo), outcome);
  }
  EXPECT_EQ(m_game.Tick(), Tick::Halted);
}

TEST_F(TileGameTest, TheClockStandsWhilePausedAndRunsOutOnce) {
  m_game.SetPaused(true);
  EXPECT_EQ(m_game.Tick(), Tick::Halted);
  m_game.SetPaused(false);
  RunClockTo(0);
  EXPECT_EQ(m_game.Tick(), Tick::TimeOut);
  EXPECT_EQ(m_game.Tick(), Tick::Halted);
  EXPECT_EQ(m_game.Score(), 100);
}

TEST_F(TileGameTest, MarksDoNotOutliveWhatTheyPointAt) {
  Lay({"AA"});
  m_game.Click({2, 2});
  ASSERT_TRUE(m_game.ShowHint());
  EXPECT_EQ(m_game.MarkAt({2, 2}), Mark::Hint);
  m_game.Reshuffle();
  EXPECT_EQ(m_game.MarkAt({3, 2}), Mark::None);

  m_game.GiveUp();
  m_game.Start(1);
  EXPECT_EQ(m_game.Click({3, 2}), Click::Selected);
  for (int hint = 0; hint < 4; ++hint) EXPECT_TRUE(m_game.ShowHint());
  EXPECT_FALSE(m_game.ShowHint());
}

TEST_F(TileGameTest, EveryBonusDoesWhatItsTextSays) {
  std::map<std::string, std::array<int, 4>> effects;  // On hints, reshuffles, score and time.
  for (int round = 0; round < 100; ++round) {
    m_game.Start(1);
    EXPECT_EQ(RemovePairLeaving(298), Outcome::PlayOn);
    if (RemovePairLeaving(287) != Outcome::BonusDrawn) continue;
    effects[m_game.ShownBonus()->text] = {m_game.Hints() - 4, m_game.Reshuffles() - 2, m_game.Score() - 20,
                                          m_game.Time() - 287};
    EXPECT_EQ(RemovePairLeaving(263), Outcome::PlayOn) << "while the text shows";
  }
  EXPECT_EQ(effects, (decltype(effects){{"不错，送您提示两点!", {2, 0, 0, 0}},
                                        {"三奖，送您分数2500点!", {0, 0, 2500, 0}},
                                        {"喔喔，倒扣提示一点!", {-1, 0, 0, 0}},
                                        {"普奖,送您提示一点!", {1, 0, 0, 0}},
                                        {"安慰奖,送您时间七秒!", {0, 0, 0, 14}},
                                        {"普奖,送您分数1000点!", {0, 0, 1000, 0}},
                                        {"喔喔,倒扣时间七秒!", {0, 0, 0, -14}},
                                        {"特奖，送您洗牌一点!", {0, 1, 0, 0}}}));
}

TEST_F(TileGameTest, NoPenaltyHitsAPlayerWhoIsShortAlready) {
  for (int round = 0; round < 100; ++round) {
    m_game.Start(1);
    while (m_game.ShowHint()) continue;
    RemovePairLeaving(59);
    ASSERT_GE(m_game.Time(), 59);
    ASSERT_GE(m_game.Hints(), 0);
  }
}

}  // namespace
}  // namespace tilematch
