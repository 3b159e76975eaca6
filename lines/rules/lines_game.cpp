#include "lines/rules/lines_game.h"

#include <utility>

namespace lines {

void LinesGame::Start() {
  m_board.ResetBoard();
  m_selection.reset();
  m_path.clear();
  m_over = false;
}

void LinesGame::Click(Cell cell) {
  if (m_over || !m_path.empty() || IsRemoving() || !IsOnBoard(cell)) return;
  if (m_board.At(cell).IsFull()) {
    m_selection = cell;
    return;
  }
  if (!m_selection) return;

  m_path = m_board.FindBallPath(*m_selection, cell);
  if (m_path.empty()) return;
  m_walkStep = 1;
  m_walkColour = m_board.At(*m_selection).colour;
  m_board.Put(*m_selection, {});
  m_selection.reset();
}

LinesGame::WalkEvent LinesGame::TickWalk() {
  if (m_path.empty()) return WalkEvent::None;
  if (++m_walkStep < m_path.size()) return WalkEvent::Stepped;

  const std::vector<Cell> path = std::exchange(m_path, {});
  ResolveTurn(path.front(), path.back());
  return m_over ? WalkEvent::GameOver : WalkEvent::Arrived;
}

void LinesGame::TickRemoval() {
  if (!IsRemoving() || m_removalHeight-- > 0) return;
  m_board.RemoveMarkedBalls();

  // With no ball left there would be no move. If the previews were all walked over too, it takes two rounds.
  if (m_board.CountFullBalls() > 0) return;
  while (m_board.CountFullBalls() == 0) m_board.SpawnBalls();
  StartRemoval();
}

std::optional<LinesGame::Walker> LinesGame::WalkingBall() const {
  if (m_path.empty()) return std::nullopt;
  return Walker{m_path[m_walkStep], m_walkColour};
}

void LinesGame::ResolveTurn(Cell start, Cell arrival) {
  m_board.Put(arrival, {Ball::Size::Full, m_walkColour});
  if (StartRemoval()) return;

  const bool onlyStartIsFree = m_board.CountFullBalls() == std::ssize(kAllCells) - 1;
  if (onlyStartIsFree) {
    m_board.FillCell(start);
  } else {
    m_board.SpawnBalls();
  }
  m_over = !StartRemoval() && onlyStartIsFree;
}

bool LinesGame::StartRemoval() {
  m_removalHeight = kFullHeight - 1;
  return m_board.MarkLines();
}

}  // namespace lines
