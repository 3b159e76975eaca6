#include "bubbles/rules/bubble_game.h"

namespace bubbles {
namespace {

constexpr int kBonusPerRow = 60;

}  // namespace

BubbleGame::Event BubbleGame::Start() {
  m_field.NewGame();
  m_seconds = 0;
  return Event::LevelStarted;
}

BubbleGame::Event BubbleGame::NextLevel() {
  m_field.NextLevel(LevelBonus());
  m_seconds = 0;
  return Event::LevelStarted;
}

// For every row that the field has not come down, and for the part of a row that the clock has not used up.
int BubbleGame::LevelBonus() const {
  return (kRowsThatFit - m_field.Descents()) * kBonusPerRow +
         (kSecondsPerDescent - m_seconds) * kBonusPerRow / kSecondsPerDescent;
}

void BubbleGame::Turn(Side side) {
  if (IsPlaying() && !m_field.IsFlying()) m_field.Turn(side);
}

BubbleGame::Event BubbleGame::Shoot() {
  if (!IsPlaying() || m_field.IsFlying() || m_field.IsAnimating()) return Event::None;
  m_field.LaunchBubble();
  return Event::Shot;
}

BubbleGame::Event BubbleGame::TickFlight() {
  const std::optional<Cell> cell = m_field.StepFlight();
  if (!cell) return Event::None;

  const bool popped = m_field.PopGroup(*cell);
  m_field.UpdateState();
  if (!IsPlaying()) return m_field.GetState() == BubbleField::State::Win ? Event::LevelWon : Event::GameOver;
  m_field.LoadNextBubble();
  return popped ? Event::Popped : Event::Stopped;
}

BubbleGame::Event BubbleGame::TickSecond() {
  if (!IsPlaying() || ++m_seconds < kSecondsPerDescent) return Event::None;
  m_seconds = 0;
  m_field.LowerField();
  return IsPlaying() ? Event::Lowered : Event::GameOver;
}

}  // namespace bubbles
