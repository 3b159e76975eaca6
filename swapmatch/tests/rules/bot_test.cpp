#include <gtest/gtest.h>

#include <algorithm>

#include "swapmatch/tests/play.h"

namespace swapmatch {
namespace {

using Event = GemGame::Event;

// Plays a whole game, ten ticks to the second, and keeps books of its own on what it sees.
class Bot {
 public:
  explicit Bot(unsigned seed) : m_random(seed) {}

  // Returns how the game ended.
  Event Play() {
    m_game.Start();
    Event event = Event::None;
    for (int tick = 1; m_board.IsRunning() && !testing::Test::HasFailure(); ++tick) {
      if (m_board.IsReady()) Move();
      event = m_game.TickAnimation();
      Book(event);
      if (event == Event::LevelWon) m_game.NextLevel();
      if (tick % 10 == 0 && m_board.IsRunning()) {
        event = m_game.TickSecond();
        ++m_elapsed;
      }
      EXPECT_EQ(m_board.Score(), m_score);
      CheckSprites();
    }
    return event;
  }

 private:
  // Now and then it tries its luck, or asks for a hint.
  void Move() {
    if (m_random.Below(200) == 0) m_game.TakeHint();
    const Cell cell{m_random.Below(7), m_random.Below(7)};
    Drag(m_game, m_random.Below(8) == 0 ? Swap{cell, cell + common::kDown} : m_board.Grid().FindHint().value());
  }

  void Book(Event event) {
    const GemGrid& grid = m_board.Grid();
    if (event == Event::MatchRemoved) {
      m_score += static_cast<int>(std::ranges::count(grid.Cells(), kNoGem, [&](Cell cell) { return grid.At(cell); }));
      m_elapsed = std::max(0, m_elapsed - 2);
      ++m_removals;
    }
    if (event == Event::AllLevelsWon) m_score += 1000 + 100 * m_game.Lives() + 50 * m_game.Hints();
    if (event == Event::LevelWon || event == Event::AllLevelsWon) {
      const int level = m_game.LevelNumber() - 1;
      EXPECT_EQ(grid.Size(), level < 4 ? 8 : 9);
      EXPECT_EQ(m_highestGem, level / 4 + level % 4 + 5);
      EXPECT_EQ(m_removals, 60);
      m_score += level % 4 * 60 + 120 - m_elapsed;
      m_elapsed = m_removals = m_highestGem = 0;
    }
  }

  // A sprite shows the gem of the cell that it is in or falls to. Only a swap and a removal are ahead of the picture.
  void CheckSprites() {
    int behind = 0;
    for (const Cell cell : m_board.Grid().Cells()) {
      const GemSprite& sprite = m_board.Sprite(cell);
      const int gem = m_board.Grid().At(cell);
      m_highestGem = std::max(m_highestGem, gem);
      if (sprite.motion == GemSprite::Motion::None) {
        ASSERT_TRUE(sprite.gem == gem && sprite.x == cell.column * 61 && sprite.y == cell.row * 61 &&
                    sprite.size == 57);
      } else if (sprite.motion == GemSprite::Motion::Shrink) {
        ASSERT_TRUE(gem == kNoGem && sprite.size <= 57);
      } else {
        behind += sprite.gem != gem;
      }
      ASSERT_TRUE(!m_board.IsReady() || (gem != kNoGem && sprite.motion == GemSprite::Motion::None));
    }
    ASSERT_TRUE(behind == 0 || behind == 2);
  }

  common::Random m_random;
  GemGame m_game{m_random};
  const GemBoard& m_board = m_game.Board();
  int m_score = 0;
  int m_elapsed = 0;
  int m_removals = 0;
  int m_highestGem = 0;
};

TEST(GemBot, PlaysThroughAllEightLevels) {
  // With many kinds of gem, most games get stuck on the way.
  unsigned seed = 1;
  while (Bot(seed).Play() != Event::AllLevelsWon && !HasFailure()) ASSERT_LT(++seed, 100U);
}

}  // namespace
}  // namespace swapmatch
