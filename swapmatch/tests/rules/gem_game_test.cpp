#include <gmock/gmock.h>

#include "swapmatch/tests/play.h"

namespace swapmatch {
namespace {

using Event = GemGame::Event;
using testing::ElementsAre;

constexpr Swap kGoodSwap{{2, 0}, {3, 0}};

class GemGameTest : public testing::Test {
 protected:
  GemGameTest() {
    m_game.Start();
    Lay({"66.6"});
  }

  std::vector<Event> Lay(const std::vector<std::string_view>& rows) {
    m_board.StartDropIn(Drawn(rows));
    return Settle(m_game);
  }

  void Click(Cell cell) { Drag(m_game, {cell, cell}); }

  // One value of a sprite after each of the next ticks.
  std::vector<int> Watch(Cell cell, int GemSprite::*value, int ticks) {
    std::vector<int> values;
    while (ticks-- > 0) {
      m_game.TickAnimation();
      values.push_back(m_board.Sprite(cell).*value);
    }
    return values;
  }

  common::Random m_random{1};
  GemGame m_game{m_random};
  GemBoard& m_board = m_game.Board();
};

TEST_F(GemGameTest, AGoodSwapSlidesShrinksAndFallsAndGivesTimeBack) {
  Lay({"", "66.6"});
  for (int second = 0; second < 5; ++second) m_game.TickSecond();
  Drag(m_game, {{3, 1}, {2, 1}});
  EXPECT_THAT(Watch({3, 1}, &GemSprite::x, 2), ElementsAre(163, 143));
  EXPECT_THAT(Watch({2, 1}, &GemSprite::size, 4), ElementsAre(57, 51, 34, 17));
  EXPECT_THAT(Watch({2, 1}, &GemSprite::y, 3), ElementsAre(0, 20, 40));
  EXPECT_EQ(m_board.Score(), 3);
  EXPECT_EQ(m_game.Elapsed(), 3);
}

TEST_F(GemGameTest, ASwapWithoutALineGoesThereAndBackAndShutsOutThePlayer) {
  Drag(m_game, {{5, 5}, {5, 6}});
  Drag(m_game, kGoodSwap);
  EXPECT_EQ(m_game.TakeHint(), Event::None);
  EXPECT_THAT(Watch({5, 5}, &GemSprite::y, 6), ElementsAre(325, 345, 366, 346, 326, 305));
  EXPECT_TRUE(m_board.IsReady());
  EXPECT_EQ(m_board.Grid(), Drawn({"66.6"}));
}

TEST_F(GemGameTest, OnlyClicksOnTwoNeighboursSwap) {
  Click({2, 1});
  Click({3, 0});  // Diagonal: it becomes the first click.
  Click({8, 0});
  m_game.Deselect({2, 1});
  EXPECT_EQ(m_game.Selection(), (Cell{3, 0}));

  m_game.Deselect({3, 0});
  Click({2, 0});
  EXPECT_TRUE(m_board.IsReady());
  Click({3, 0});
  EXPECT_EQ(m_game.Selection(), std::nullopt);
  EXPECT_THAT(Settle(m_game), testing::Contains(Event::MatchRemoved));
}

TEST_F(GemGameTest, FourHintsAGameEachShownUntilTheNextSwap) {
  for (int hint = 0; hint < 4; ++hint) EXPECT_EQ(m_game.TakeHint(), Event::HintTaken);
  EXPECT_EQ(m_game.TakeHint(), Event::None);
  EXPECT_EQ(m_game.Hint(), kGoodSwap);
  Drag(m_game, {{5, 5}, {5, 6}});
  EXPECT_EQ(m_game.Hint(), std::nullopt);
}

TEST_F(GemGameTest, ABoardWithoutAMoveCostsTheLifeAndThenTheGame) {
  EXPECT_THAT(Lay({}), ElementsAre(Event::LifeLost));
  EXPECT_TRUE(m_board.IsReady() && m_board.Grid().HasMove());
  EXPECT_THAT(Lay({}), ElementsAre(Event::NoMoveLeft));
  EXPECT_FALSE(m_board.IsRunning());
}

TEST_F(GemGameTest, NoLevelFollowsTheLast) {
  while (m_game.LevelNumber() < std::ssize(kLevels)) ASSERT_EQ(m_game.NextLevel(), Event::LevelStarted);
  PlayToLastRemoval(m_game);
  ASSERT_THAT(Settle(m_game), testing::Contains(Event::AllLevelsWon));
  const int score = m_board.Score();
  const GemGrid grid = m_board.Grid();

  EXPECT_EQ(m_game.NextLevel(), Event::None);
  EXPECT_EQ(m_game.LevelNumber(), std::ssize(kLevels));
  EXPECT_EQ(m_game.TimeLimit(), kLevels.back().timeLimit);
  EXPECT_EQ(m_board.Score(), score);
  EXPECT_EQ(m_board.Grid(), grid);
  EXPECT_FALSE(m_board.IsRunning());
}

TEST_F(GemGameTest, TimeRunningOutInAnyAnimationEndsTheGameOnceAndForAll) {
  for (int ticks = 0; ticks < 7; ++ticks) {
    m_game.Start();
    PlayToLastRemoval(m_game);
    Lay({"66.6"});
    Drag(m_game, kGoodSwap);
    for (int tick = 0; tick < ticks; ++tick) m_game.TickAnimation();
    while (m_game.TickSecond() != Event::TimeUp) continue;

    const int score = m_board.Score();
    for (int tick = 0; tick < 200; ++tick) {
      ASSERT_EQ(m_game.TickAnimation(), Event::None);
      ASSERT_EQ(m_game.TickSecond(), Event::None);
    }
    EXPECT_EQ(m_board.Score(), score);
    EXPECT_EQ(m_game.Release({0, 0}), Event::None);
  }
}

TEST_F(GemGameTest, ANewGameInTheMiddleOfARemovalStartsClean) {
  Drag(m_game, kGoodSwap);
  Watch({}, &GemSprite::size, 5);
  m_game.Start();
  EXPECT_THAT(Watch({0, 0}, &GemSprite::size, 7), testing::Each(kGemSize));
  EXPECT_TRUE(m_board.IsReady());
  EXPECT_EQ(m_board.Score(), 0);
}

}  // namespace
}  // namespace swapmatch
