#include "swapmatch/rules/gem_board.h"

#include <algorithm>
#include <utility>

namespace swapmatch {
namespace {

using Motion = GemSprite::Motion;

// More than a gem's width, so that the first step takes only a little off.
constexpr int kShrinkStart = 68;

constexpr int kDropInSteps = 7;
constexpr int kRemovalSteps = 4;
constexpr int kSlideSteps = 3;  // Of a swap and of a fall.

// The lowest run of empty cells in a column.
struct Gap {
  int bottomRow = -1;
  int height = 0;
};

Gap LowestGap(const GemGrid& grid, int column) {
  Gap gap{grid.Size() - 1, 0};
  while (gap.bottomRow >= 0 && grid.At({column, gap.bottomRow}) != kNoGem) --gap.bottomRow;
  while (gap.height <= gap.bottomRow && grid.At({column, gap.bottomRow - gap.height}) == kNoGem) ++gap.height;
  return gap;
}

}  // namespace

void GemSprite::Start(Motion newMotion, int start, int end) {
  motion = newMotion;
  from = start;
  to = end;
  ShowStep(0, 1);
}

void GemSprite::ShowStep(int step, int steps) {
  const int value = from + (to - from) * step / steps;
  if (motion == Motion::Horizontal) x = value;
  if (motion == Motion::Vertical) y = value;
  if (motion == Motion::Shrink) size = std::min(value, kGemSize);
}

void GemBoard::StartLevel(const Level& level) {
  m_level = level;
  m_matches = 0;
  NewBoard();
}

void GemBoard::NewBoard() { StartDropIn(GemGrid::Generate(m_level.size, m_level.kinds, m_random)); }

void GemBoard::StartDropIn(const GemGrid& grid) {
  m_running = true;
  m_grid = grid;
  for (const Cell cell : m_grid.Cells()) DropFromAbove(cell, m_grid.Size());
  Start(Animation::DropIn);
}

void GemBoard::BeginMove(Swap swap) {
  m_swap = swap;
  m_grid.SwapCells(swap);
  m_swapValid = m_grid.CheckSwap(swap);
  if (!m_swapValid) m_grid.SwapCells(swap);
  AnimateSwap();
}

GemBoard::Event GemBoard::Tick() {
  if (!m_animation) return Event::None;
  const Animation animation = *m_animation;
  ++m_step;
  for (const Cell cell : m_grid.Cells()) SpriteAt(cell).ShowStep(m_step, StepsOf(animation));
  if (m_step < StepsOf(animation)) return Event::None;

  m_animation.reset();
  return OnAnimationDone(animation);
}

void GemBoard::Stop() {
  m_running = false;
  m_animation.reset();
  PlaceSprites();
}

int GemBoard::StepsOf(Animation animation) {
  if (animation == Animation::DropIn) return kDropInSteps;
  return animation == Animation::Removal ? kRemovalSteps : kSlideSteps;
}

void GemBoard::Start(Animation animation) {
  m_animation = animation;
  m_step = 0;
}

GemBoard::Event GemBoard::OnAnimationDone(Animation animation) {
  if (animation == Animation::Swap && !m_swapValid) {
    AnimateSwapBack();
    return Event::SwapRefused;
  }
  PlaceSprites();
  if (animation != Animation::Removal) return Settle();
  if (m_matches >= kMatchesPerLevel) return Event::Cleared;
  ApplyGravity();
  return Event::None;
}

// Every gem has come to rest. Either there are lines to remove, or it is the player's turn.
GemBoard::Event GemBoard::Settle() {
  const std::vector<Cell> matched = m_grid.FindMatches();
  if (matched.empty()) return m_grid.HasMove() ? Event::None : Event::Stuck;
  RemoveMatches(matched);
  return Event::MatchRemoved;
}

void GemBoard::AnimateSwap() {
  CrossSwappedSprites();
  Start(Animation::Swap);
}

void GemBoard::AnimateSwapBack() {
  CrossSwappedSprites();
  Start(Animation::SwapBack);
}

// Sends each of the two sprites to where the other one is now.
void GemBoard::CrossSwappedSprites() {
  GemSprite& first = SpriteAt(m_swap.first);
  GemSprite& second = SpriteAt(m_swap.second);
  const bool inOneRow = m_swap.first.row == m_swap.second.row;
  const Motion motion = inOneRow ? Motion::Horizontal : Motion::Vertical;
  const auto [here, there] = inOneRow ? std::pair(first.x, second.x) : std::pair(first.y, second.y);
  first.Start(motion, here, there);
  second.Start(motion, there, here);
}

void GemBoard::RemoveMatches(const std::vector<Cell>& matched) {
  m_score += static_cast<int>(matched.size());
  ++m_matches;
  for (const Cell cell : matched) {
    m_grid.Put(cell, kNoGem);
    SpriteAt(cell).Start(Motion::Shrink, kShrinkStart, 0);
  }
  Start(Animation::Removal);
}

// All that lies above a column's lowest gap falls as one block, even if there is a second gap further up.
void GemBoard::ApplyGravity() {
  for (int column = 0; column < m_grid.Size(); ++column) {
    const Gap gap = LowestGap(m_grid, column);
    m_grid.Refill(column, m_level.kinds, m_random);
    for (int row = 0; row <= gap.bottomRow; ++row) DropFromAbove({column, row}, gap.height);
  }
  Start(Animation::Fall);
}

void GemBoard::DropFromAbove(Cell cell, int rows) {
  PlaceSprite(cell);
  SpriteAt(cell).Start(Motion::Vertical, (cell.row - rows) * kCellPitch, cell.row * kCellPitch);
}

void GemBoard::PlaceSprites() {
  for (const Cell cell : m_grid.Cells()) PlaceSprite(cell);
}

void GemBoard::PlaceSprite(Cell cell) {
  SpriteAt(cell) = {.gem = m_grid.At(cell), .x = cell.column * kCellPitch, .y = cell.row * kCellPitch};
}

}  // namespace swapmatch
