#pragma once

#include <optional>

#include "swapmatch/rules/gem_grid.h"
#include "swapmatch/rules/levels.h"

namespace swapmatch {

inline constexpr int kCellPitch = 61;
inline constexpr int kGemSize = 57;

// What is shown for a cell. It trails the grid while an animation runs.
struct GemSprite {
  enum class Motion { None, Horizontal, Vertical, Shrink };

  int gem = kNoGem;
  int x = 0;  // In pixels from the board's corner.
  int y = 0;
  int size = kGemSize;  // How much of the gem's width is left.

  Motion motion = Motion::None;
  int from = 0;
  int to = 0;

  void Start(Motion newMotion, int start, int end);

  // Sets the quantity that `motion` names to its value after `step` of `steps`.
  void ShowStep(int step, int steps);
};

// The grid with its sprites, and the chain of animations that follows a move: swap, removal, fall, and again removal
// for as long as lines form. It counts the score and the removals, and knows nothing of the clock, hints or lives.
class GemBoard {
 public:
  enum class Event { None, MatchRemoved, SwapRefused, Cleared, Stuck };

  explicit GemBoard(common::Random& random) : m_random(random) {}

  const GemGrid& Grid() const { return m_grid; }
  const GemSprite& Sprite(Cell cell) const { return m_sprites[cell.row][cell.column]; }

  int Score() const { return m_score; }
  void SetScore(int score) { m_score = score; }
  int Matches() const { return m_matches; }

  bool IsRunning() const { return m_running; }
  bool IsAnimating() const { return m_animation.has_value(); }
  bool IsReady() const { return m_running && !IsAnimating(); }

  // A new board, with no removal counted yet.
  void StartLevel(const Level& level);

  // Replaces the gems by a fresh set, or by the given one.
  void NewBoard();
  void StartDropIn(const GemGrid& grid);

  // The player's move. If it makes no line, the gems go there and back.
  void BeginMove(Swap swap);

  // Takes the animation one step on, and at its end starts what follows.
  Event Tick();

  // Breaks the chain off: nothing moves or scores until the next board.
  void Stop();

 private:
  enum class Animation { DropIn, Swap, SwapBack, Removal, Fall };

  static int StepsOf(Animation animation);

  GemSprite& SpriteAt(Cell cell) { return m_sprites[cell.row][cell.column]; }
  void Start(Animation animation);
  Event OnAnimationDone(Animation animation);
  Event Settle();
  void AnimateSwap();
  void AnimateSwapBack();
  void CrossSwappedSprites();
  void RemoveMatches(const std::vector<Cell>& matched);
  void ApplyGravity();
  void DropFromAbove(Cell cell, int rows);
  void PlaceSprites();
  void PlaceSprite(Cell cell);

  common::Random& m_random;
  Level m_level = kLevels.front();
  GemGrid m_grid{m_level.size};
  Square<GemSprite> m_sprites{};
  std::optional<Animation> m_animation;
  int m_step = 0;
  Swap m_swap;
  bool m_swapValid = false;
  bool m_running = false;
  int m_score = 0;
  int m_matches = 0;
};

}  // namespace swapmatch
