#pragma once

#include <optional>
#include <vector>

#include "bubbles/rules/bubble_grid.h"
#include "common/rules/random.h"

namespace bubbles {

// A bubble that has left the grid and is still seen shrinking.
struct VanishingBubble {
  enum class Kind { Popping, Falling };

  Cell cell;
  int colour = kNoBubble;
  Kind kind = Kind::Popping;
};

// The hanging bubbles and the launcher below them. It knows the rules, the level and the score, and nothing of time.
class BubbleField {
 public:
  enum class State { Play, Win, Lose };

  static constexpr int kLastLevel = 7;  // It repeats for ever.
  static constexpr int kAimStep = 3;
  static constexpr int kWidestAim = 72;

  explicit BubbleField(common::Random& random) : m_random(random) {}

  BubbleGrid& Grid() { return m_grid; }
  const BubbleGrid& Grid() const { return m_grid; }
  State GetState() const { return m_state; }  // Lose before the first game, too.
  bool HasBegun() const { return m_nextColour != kNoBubble; }
  int Level() const { return m_level; }  // From 0.
  int Score() const { return m_score; }
  int Descents() const { return m_descents; }

  void NewGame();
  void NextLevel(int bonus);
  void LowerField();
  void UpdateState();

  int Angle() const { return m_angle; }
  int CurrentColour() const { return m_currentColour; }
  int NextColour() const { return m_nextColour; }
  Point LauncherTip() const { return Flight::FromLauncher(m_angle).DrawnPosition(); }
  void Turn(Side side);
  void LoadNextBubble();

  bool IsFlying() const { return m_flight.has_value(); }
  Point CurrentPosition() const { return m_flight ? m_flight->DrawnPosition() : LauncherTip(); }
  void LaunchBubble() { m_flight = Flight::FromLauncher(m_angle); }

  // Moves the flying bubble on. If it comes to rest, it joins the grid in the cell returned.
  std::optional<Cell> StepFlight();

  // If the cell is one of a group of three or more, pops and scores the group and drops what hung from it.
  bool PopGroup(Cell cell);

  const std::vector<VanishingBubble>& Vanishing() const { return m_vanishing; }
  bool IsAnimating() const { return !m_vanishing.empty(); }
  int VanishingSize() const;
  void StepAnimation();

 private:
  void InitLevel();
  int RandomColour() { return m_random.Below(kColourCount) + 1; }
  void Remove(const std::vector<Cell>& cells, VanishingBubble::Kind kind);
  void Unload();

  common::Random& m_random;
  BubbleGrid m_grid;
  State m_state = State::Lose;
  int m_level = 0;
  int m_score = 0;
  int m_descents = 0;

  int m_angle = 0;
  int m_currentColour = kNoBubble;  // In the launcher or in flight.
  int m_nextColour = kNoBubble;
  std::optional<Flight> m_flight;

  std::vector<VanishingBubble> m_vanishing;
  int m_animationStep = 0;
};

}  // namespace bubbles
