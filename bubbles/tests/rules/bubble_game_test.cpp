#include <gmock/gmock.h>

#include "bubbles/tests/fields.h"

namespace bubbles {
namespace {

using Event = BubbleGame::Event;

class BubbleGameTest : public testing::Test {
 protected:
  BubbleGameTest() { m_game.Start(); }

  // Returns the event of the last second.
  Event Wait(int seconds) {
    while (--seconds > 0) m_game.TickSecond();
    return m_game.TickSecond();
  }

  common::Random m_random{1};
  BubbleGame m_game{m_random};
  BubbleField& m_field = m_game.Field();
};

TEST_F(BubbleGameTest, GroupsOfThreePopAndWhatHungFromThemDrops) {
  struct Case {
    std::vector<std::string_view> before, after;
    int score;
  };
  const std::vector<Case> cases{
      {{"o....X"}, {"o....X", ".....X"}, 0},
      {{"o...XX"}, {"o"}, 10},
      {{"o..XXX"}, {"o"}, 16},
      {{"o.XXXX"}, {"o"}, 24},
      {{"o...XX", "...o", "...o"}, {"o"}, 40},
      {{"o..oXX", "...o", "...X"}, {"o..o", "...o", "...X"}, 10},
  };
  for (const Case& c : cases) {
    m_game.Start();
    const int colour = m_field.CurrentColour();
    Lay(m_game, c.before);
    EXPECT_EQ(ShootAndLand(m_game), c.score > 0 ? Event::Popped : Event::Stopped);
    EXPECT_EQ(m_field.Grid(), Drawn(c.after, colour)) << c.before.front();
    EXPECT_EQ(m_field.Score(), c.score);
  }
}

TEST_F(BubbleGameTest, WhileBubblesPopTheLauncherTurnsButDoesNotShoot) {
  Lay(m_game, {"o...XX"});
  m_game.Shoot();
  m_game.Turn(Side::Right);
  EXPECT_EQ(m_game.Shoot(), Event::None);
  while (m_field.IsFlying()) m_game.TickFlight();

  for (const int size : {32, 22, 11}) {
    EXPECT_EQ(m_field.VanishingSize(), size);
    EXPECT_EQ(m_game.Shoot(), Event::None);
    m_game.Turn(Side::Left);
    m_game.TickAnimation();
  }
  EXPECT_EQ(m_field.Angle(), -9);
  for (int turn = 0; turn < 30; ++turn) m_game.Turn(Side::Left);
  EXPECT_EQ(m_field.Angle(), -72);
  EXPECT_EQ(m_game.Shoot(), Event::Shot);
}

TEST_F(BubbleGameTest, TheBonusFollowsTheMessageAndTheNextLevelStartsClean) {
  Lay(m_game, {"....XX"});
  Wait(25);
  ASSERT_EQ(ShootAndLand(m_game), Event::LevelWon);
  Wait(3);
  EXPECT_EQ(m_game.LevelBonus(), 645);
  EXPECT_EQ(m_field.Score(), 10);

  m_game.NextLevel();
  EXPECT_EQ(m_field.Score(), 655);
  EXPECT_FALSE(m_field.IsAnimating());
  EXPECT_EQ(m_field.Grid().CountRows(), 5);
  EXPECT_EQ(m_game.LevelBonus(), 720);

  m_game.Turn(Side::Left);
  m_game.Shoot();
  m_game.Start();
  EXPECT_FALSE(m_field.IsFlying());
  EXPECT_EQ(m_field.CurrentPosition(), (Point{258, 443}));
  EXPECT_EQ(m_field.Grid().CountRows(), 4);
}

TEST_F(BubbleGameTest, ABubbleBelowTheEleventhRowLosesUnlessItPops) {
  for (const bool pops : {true, false}) {
    m_game.Start();
    Lay(m_game, {pops ? "o...XX" : "o...oX"});
    Wait(10 * 20);
    EXPECT_EQ(ShootAndLand(m_game), pops ? Event::Popped : Event::GameOver);
  }
}

TEST_F(BubbleGameTest, TheCeilingEndsTheGameOnceEvenWithABubbleInFlight) {
  EXPECT_EQ(Wait(7 * 20), Event::Lowered);
  Wait(19);
  m_game.Shoot();
  EXPECT_EQ(Wait(1), Event::GameOver);

  const BubbleGrid atTheEnd = m_field.Grid();
  for (int tick = 0; tick < 50; ++tick) {
    ASSERT_EQ(m_game.Shoot(), Event::None);
    ASSERT_EQ(m_game.TickFlight(), Event::None);
    ASSERT_EQ(m_game.TickSecond(), Event::None);
  }
  EXPECT_EQ(m_field.Grid(), atTheEnd);
}

}  // namespace
}  // namespace bubbles
