#include "swapmatch/rules/gem_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace swapmatch {
namespace {

constexpr int kHintsPerGame = 4;
constexpr int kLivesPerGame = 1;
constexpr int kSecondsPerMatch = 2;
constexpr int kBonusPerLife = 100;
constexpr int kBonusPerHint = 50;
constexpr int kBonusForAllLevels = 1000;

bool AreNeighbours(Cell one, Cell other) {
  const Cell step = other - one;
  return std::abs(step.column) + std::abs(step.row) == 1;
}

}  // namespace

GemGame::Event GemGame::Start() {
  m_board.SetScore(0);
  m_nHints = kHintsPerGame;
  m_nLives = kLivesPerGame;
  m_nLevelNo = 0;
  return NextLevel();
}

GemGame::Event GemGame::NextLevel() {
  if (m_nLevelNo == std::ssize(kLevels)) return Event::None;
  const Level& level = kLevels[m_nLevelNo++];
  m_board.StartLevel(level);
  m_nElapsed = 0;
  m_nTimeLimit = level.timeLimit;
  ClearMarks();
  return Event::LevelStarted;
}

void GemGame::Press(Cell cell) {
  if (Accepts(cell)) m_pressCell = cell;
}

GemGame::Event GemGame::Release(Cell cell) {
  if (!Accepts(cell)) return Event::None;
  const std::optional<Cell> previousRelease = std::exchange(m_lastRelease, cell);
  for (const std::optional<Cell> partner : {previousRelease, m_pressCell}) {
    if (!partner || !AreNeighbours(*partner, cell)) continue;
    m_board.BeginMove({*partner, cell});
    ClearMarks();
    break;
  }
  return Event::Clicked;
}

void GemGame::Deselect(Cell cell) {
  if (Accepts(cell) && m_pressCell == cell) ClearSelection();
}

GemGame::Event GemGame::TakeHint() {
  if (m_nHints == 0 || !m_board.IsReady()) return Event::None;
  --m_nHints;
  m_hint = m_board.Grid().FindHint();
  return Event::HintTaken;
}

GemGame::Event GemGame::TickAnimation() {
  switch (m_board.Tick()) {
    case GemBoard::Event::MatchRemoved:
      return OnMatchRemoved();
    case GemBoard::Event::SwapRefused:
      return Event::SwapRefused;
    case GemBoard::Event::Cleared:
      return WinLevel();
    case GemBoard::Event::Stuck:
      return m_nLives > 0 ? LoseLife() : GameOver(Event::NoMoveLeft);
    case GemBoard::Event::None:
      break;
  }
  return Event::None;
}

GemGame::Event GemGame::TickSecond() {
  if (!m_board.IsRunning()) return Event::None;
  return ++m_nElapsed < m_nTimeLimit ? Event::None : GameOver(Event::TimeUp);
}

void GemGame::ClearSelection() {
  m_pressCell.reset();
  m_lastRelease.reset();
}

void GemGame::ClearMarks() {
  ClearSelection();
  m_hint.reset();
}

GemGame::Event GemGame::OnMatchRemoved() {
  m_nElapsed = std::max(0, m_nElapsed - kSecondsPerMatch);
  return Event::MatchRemoved;
}

GemGame::Event GemGame::WinLevel() {
  const bool wasLast = m_nLevelNo == std::ssize(kLevels);
  m_bonus = m_nTimeLimit - m_nElapsed;
  if (wasLast) m_bonus += m_nLives * kBonusPerLife + m_nHints * kBonusPerHint + kBonusForAllLevels;
  m_board.SetScore(m_board.Score() + m_bonus);
  m_board.Stop();
  return wasLast ? Event::AllLevelsWon : Event::LevelWon;
}

GemGame::Event GemGame::LoseLife() {
  --m_nLives;
  m_board.NewBoard();
  return Event::LifeLost;
}

GemGame::Event GemGame::GameOver(Event reason) {
  m_board.Stop();
  return reason;
}

}  // namespace swapmatch
