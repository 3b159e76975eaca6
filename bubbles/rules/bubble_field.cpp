#include "bubbles/rules/bubble_field.h"

#include <algorithm>

namespace bubbles {
namespace {

constexpr int kFirstLevelRows = 4;
constexpr int kSmallestGroup = 3;
constexpr int kAnimationSteps = 3;
constexpr int kVanishingStartSize = 32;

// 10 for three bubbles, 16 for four, 24 for five: each further one is worth two more than the one before.
int PopPoints(int count) { return count * (count - 1) + 4; }

// 10 for the first, 20 for the second, and so on.
int DropPoints(int count) { return 10 * count * (count + 1) / 2; }

}  // namespace

void BubbleField::NewGame() {
  m_level = 0;
  m_score = 0;
  InitLevel();
}

void BubbleField::NextLevel(int bonus) {
  m_level = std::min(m_level + 1, kLastLevel);
  m_score += bonus;
  InitLevel();
}

void BubbleField::InitLevel() {
  m_state = State::Play;
  m_descents = 0;
  for (const Cell cell : AllCells()) {
    m_grid.Put(cell, cell.row < kFirstLevelRows + m_level ? RandomColour() : kNoBubble);
  }
  m_vanishing.clear();
  m_flight.reset();
  m_angle = 0;
  m_nextColour = RandomColour();
  LoadNextBubble();
}

void BubbleField::LowerField() {
  ++m_descents;
  UpdateState();
  // A bubble that landed after the end could pop the field back into play, or end the game a second time.
  if (m_state == State::Lose && IsFlying()) Unload();
}

void BubbleField::UpdateState() {
  const int rows = m_grid.CountRows();
  if (rows == 0) {
    m_state = State::Win;
  } else if (rows + m_descents > kRowsThatFit) {
    m_state = State::Lose;
  }
}

void BubbleField::Turn(Side side) {
  m_angle = std::clamp(m_angle + (side == Side::Left ? -kAimStep : kAimStep), -kWidestAim, kWidestAim);
}

void BubbleField::LoadNextBubble() {
  m_currentColour = m_nextColour;
  do {
    m_nextColour = RandomColour();
  } while (!m_grid.HasColour(m_nextColour));
}

std::optional<Cell> BubbleField::StepFlight() {
  if (!m_flight) return std::nullopt;
  m_flight->Step();
  const std::optional<Cell> cell = m_grid.SnapCell(*m_flight, m_descents);
  if (cell) {
    m_grid.Put(*cell, m_currentColour);
    Unload();
  }
  return cell;
}

bool BubbleField::PopGroup(Cell cell) {
  const std::vector<Cell> group = m_grid.GroupAt(cell);
  if (std::ssize(group) < kSmallestGroup) return false;
  Remove(group, VanishingBubble::Kind::Popping);

  const std::vector<Cell> loose = m_grid.LooseCells();
  Remove(loose, VanishingBubble::Kind::Falling);

  m_score += PopPoints(static_cast<int>(group.size())) + DropPoints(static_cast<int>(loose.size()));
  m_animationStep = 0;
  return true;
}

int BubbleField::VanishingSize() const {
  return kVanishingStartSize - m_animationStep * kVanishingStartSize / kAnimationSteps;
}

void BubbleField::StepAnimation() {
  if (IsAnimating() && ++m_animationStep == kAnimationSteps) m_vanishing.clear();
}

void BubbleField::Remove(const std::vector<Cell>& cells, VanishingBubble::Kind kind) {
  for (const Cell cell : cells) {
    m_vanishing.push_back({cell, m_grid.At(cell), kind});
    m_grid.Put(cell, kNoBubble);
  }
}

void BubbleField::Unload() {
  m_flight.reset();
  m_currentColour = kNoBubble;
}

}  // namespace bubbles
