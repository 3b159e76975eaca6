#include "tilematch/rules/tile_game.h"

#include <algorithm>
#include <utility>

namespace tilematch {
namespace {

constexpr int kPairScore = 10;
constexpr int kPairTime = 5;
constexpr int kOverfullTime = 302;
constexpr int kSpareHintScore = 10;
constexpr int kSpareReshuffleScore = 20;
constexpr int kTimeOutScore = 100;
constexpr int kLuckyPeriod = 12;

}  // namespace

void TileGame::Start(int difficulty) {
  m_bPlaying = true;
  m_nGameScore = 0;
  m_nStage = 1;
  m_nHints = DifficultyOf(difficulty).hints;
  m_nReshuffles = DifficultyOf(difficulty).reshuffles;
  DealStage(difficulty);
}

void TileGame::GiveUp() {
  m_bPlaying = false;
  m_bStopped = true;
}

void TileGame::NextStage() {
  ++m_nStage;
  ++m_nHints;
  ++m_nReshuffles;
  DealStage(m_board.Level());
}

void TileGame::DealStage(int difficulty) {
  m_board.Deal(difficulty);
  m_selection.reset();
  m_path.reset();
  m_hint.reset();
  HideBonus();
  m_bStopped = false;
  m_bPaused = false;
  m_nTime = kFullTime;
}

TileGame::ClickResult TileGame::Click(Cell cell) {
  const TileGrid& grid = m_board.Grid();
  if (!AcceptsMoves() || !grid.HasTile(cell)) return ClickResult::Ignored;
  m_hint.reset();
  if (!m_selection) {
    m_selection = cell;
    return ClickResult::Selected;
  }

  const Cell first = *std::exchange(m_selection, std::nullopt);
  if (first == cell) return ClickResult::Unselected;
  m_path = PathFinder(grid).FindPath(first, cell);
  if (m_path) return ClickResult::Joined;
  return grid[first] == grid[cell] ? ClickResult::NoPath : ClickResult::OtherKind;
}

TileGame::Outcome TileGame::RemovePair() {
  if (!m_path) return Outcome::PlayOn;
  const CellPair pair{m_path->front(), m_path->back()};
  m_path.reset();
  m_nGameScore += kPairScore;
  m_nTime = m_nTime + kPairTime > kFullTime ? kOverfullTime : m_nTime + kPairTime;
  for (const Cell cell : pair) m_board.Grid()[cell] = kEmpty;
  m_board.ApplyShift(static_cast<BoardShiftMode>(m_nStage), pair);

  if (m_board.FindPair()) return BonusDraw() ? Outcome::BonusDrawn : Outcome::PlayOn;
  if (m_board.IsCleared()) return EndStage();
  if (Reshuffle()) return Outcome::Reshuffled;
  m_bStopped = true;
  return Outcome::Stuck;
}

TileGame::Outcome TileGame::EndStage() {
  m_bStopped = true;
  m_nGameScore += StageBonus();
  return m_nStage >= kStageCount ? Outcome::AllCleared : Outcome::StageCleared;
}

int TileGame::StageBonus() const { return m_nTime + kSpareHintScore * m_nHints + kSpareReshuffleScore * m_nReshuffles; }

bool TileGame::BonusDraw() {
  if (m_nTime % kLuckyPeriod != kLuckyPeriod - 1 || ShownBonus()) return false;
  const int drawn = m_random.Below(kBonuses.size());
  const Bonus& bonus = kBonuses.at(drawn);
  int& counter = CounterOf(bonus);
  if (counter < bonus.minimum || (bonus.evenChance && m_random.Below(2) != 0)) return false;
  counter += bonus.amount;
  m_nBonus = drawn;
  return true;
}

int& TileGame::CounterOf(const Bonus& bonus) {
  switch (bonus.counter) {
    case Bonus::Counter::Hints:
      return m_nHints;
    case Bonus::Counter::Reshuffles:
      return m_nReshuffles;
    case Bonus::Counter::Score:
      return m_nGameScore;
    case Bonus::Counter::Time:
      break;
  }
  return m_nTime;
}

bool TileGame::DropSelection() { return AcceptsMoves() && std::exchange(m_selection, std::nullopt); }

bool TileGame::ShowHint() {
  if (!AcceptsMoves() || m_nHints == 0) return false;
  m_hint = m_board.FindPair();
  if (m_hint) --m_nHints;
  return m_hint.has_value();
}

bool TileGame::Reshuffle() {
  if (!AcceptsMoves() || m_nReshuffles == 0) return false;
  --m_nReshuffles;
  m_hint.reset();
  m_board.Reshuffle();
  return true;
}

TileGame::TickResult TileGame::Tick() {
  if (!AcceptsMoves() || m_bPaused) return TickResult::Halted;
  if (m_nTime > 0) {
    --m_nTime;
    return TickResult::Ticked;
  }
  m_bStopped = true;
  m_nGameScore += kTimeOutScore;
  return TickResult::TimeOut;
}

TileGame::Mark TileGame::MarkAt(Cell cell) const {
  if (m_hint && std::ranges::count(*m_hint, cell) > 0) return Mark::Hint;
  const bool joined = m_path && (m_path->front() == cell || m_path->back() == cell);
  return joined || m_selection == cell ? Mark::Selected : Mark::None;
}

}  // namespace tilematch
