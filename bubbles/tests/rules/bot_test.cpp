#include <gtest/gtest.h>

#include <algorithm>

#include "bubbles/tests/fields.h"

namespace bubbles {
namespace {

using Event = BubbleGame::Event;

int CountBubbles(const BubbleGrid& grid) {
  return static_cast<int>(std::ranges::count_if(AllCells(), [&](Cell cell) { return grid.At(cell) != kNoBubble; }));
}

// What a shot is worth: much for popping low bubbles, a little for making a pair, and least for hanging low.
int Judge(BubbleField field) {
  field.LaunchBubble();
  std::optional<Cell> cell;
  while (!cell) cell = field.StepFlight();
  if (!field.PopGroup(*cell)) {
    if (cell->row + field.Descents() >= kRowsThatFit) return -1000;
    return 3 * static_cast<int>(field.Grid().GroupAt(*cell).size()) - cell->row;
  }
  int worth = 0;
  for (const VanishingBubble& bubble : field.Vanishing()) worth += 5 + bubble.cell.row;
  return worth;
}

void Aim(BubbleGame& game) {
  while (game.Field().Angle() > -BubbleField::kWidestAim) game.Turn(Side::Left);
  std::vector<int> worths{Judge(game.Field())};
  while (game.Field().Angle() < BubbleField::kWidestAim) {
    game.Turn(Side::Right);
    worths.push_back(Judge(game.Field()));
  }
  for (auto turns = worths.end() - std::ranges::max_element(worths); turns > 1; --turns) game.Turn(Side::Left);
}

// Every bubble from before the shot is still seen in its cell, hanging or vanishing, with exactly one new one.
void CheckShown(const BubbleGrid& before, int colour, const BubbleField& field) {
  BubbleGrid shown = field.Grid();
  for (const VanishingBubble& bubble : field.Vanishing()) {
    EXPECT_EQ(shown.At(bubble.cell), kNoBubble);
    shown.Put(bubble.cell, bubble.colour);
  }
  for (const Cell cell : AllCells()) {
    if (shown.At(cell) == before.At(cell)) continue;
    EXPECT_TRUE(before.At(cell) == kNoBubble && shown.At(cell) == colour);
  }
  EXPECT_EQ(CountBubbles(shown), CountBubbles(before) + 1);
  EXPECT_TRUE(field.Grid().LooseCells().empty());
}

int PointsFor(const std::vector<VanishingBubble>& vanishing) {
  int points = 0;
  int popped = 0;
  int fallen = 0;
  for (const VanishingBubble& bubble : vanishing) {
    if (bubble.kind == VanishingBubble::Kind::Falling) {
      points += 10 * ++fallen;
    } else if (++popped >= 3) {
      points += popped == 3 ? 10 : 2 * (popped - 1);
    }
  }
  return points;
}

// Two shots a second. Returns whether the level was won.
bool PlayLevel(BubbleGame& game) {
  const BubbleField& field = game.Field();
  for (int shot = 1; game.IsPlaying(); ++shot) {
    Aim(game);
    const BubbleField before = field;
    game.Shoot();
    while (game.TickFlight() == Event::None) EXPECT_EQ(field.Grid(), before.Grid());
    CheckShown(before.Grid(), before.CurrentColour(), field);
    EXPECT_EQ(field.Score(), before.Score() + PointsFor(field.Vanishing()));
    EXPECT_TRUE(!game.IsPlaying() || field.Grid().HasColour(field.NextColour()));

    while (field.IsAnimating()) game.TickAnimation();
    if (shot % 2 == 0) game.TickSecond();
  }
  return field.GetState() == BubbleField::State::Win;
}

TEST(BubbleBot, PlaysThroughAllEightLevels) {
  constexpr std::array kBubblesAtStart{46, 58, 69, 81, 92, 104, 115, 127};
  common::Random random(1);
  std::optional<BubbleGame> won(std::in_place, random);

  // The last levels take luck. After a loss the bot goes back to its last win, from where it is dealt another field.
  int level = 0;
  for (int attempt = 0; level < 8 && !HasFailure(); ++attempt) {
    ASSERT_LT(attempt, 200);
    BubbleGame game = *won;
    level == 0 ? game.Start() : game.NextLevel();
    EXPECT_EQ(CountBubbles(game.Field().Grid()), kBubblesAtStart[level]);
    if (!PlayLevel(game)) continue;
    won.emplace(game);
    ++level;
  }

  won->NextLevel();
  EXPECT_EQ(won->Field().Level(), 7);
  EXPECT_EQ(CountBubbles(won->Field().Grid()), 127);
}

}  // namespace
}  // namespace bubbles
