#pragma once

#include "bubbles/rules/bubble_field.h"

namespace bubbles {

// The flow of a game: aim, shoot, and clear the field before it comes down too far. Its owner supplies the keys and the
// ticks of three clocks, and is told what came of each.
class BubbleGame {
 public:
  static constexpr int kSecondsPerDescent = 20;

  enum class Event {
    None,
    LevelStarted,
    Shot,
    Stopped,
    Popped,
    Lowered,
    LevelWon,  // The game waits for NextLevel.
    GameOver,  // Exactly once a game.
  };

  explicit BubbleGame(common::Random& random) : m_field(random) {}

  Event Start();

  // Adds the bonus for the level that has been won, and starts the next.
  Event NextLevel();
  int LevelBonus() const;

  // Neither works while a bubble flies. Turning works while bubbles pop, but shooting does not.
  void Turn(Side side);
  Event Shoot();

  Event TickFlight();
  void TickAnimation() { m_field.StepAnimation(); }
  Event TickSecond();

  BubbleField& Field() { return m_field; }
  const BubbleField& Field() const { return m_field; }
  bool IsPlaying() const { return m_field.GetState() == BubbleField::State::Play; }

  // Since the level began or the field last came down.
  int Seconds() const { return m_seconds; }

 private:
  BubbleField m_field;
  int m_seconds = 0;
};

}  // namespace bubbles
