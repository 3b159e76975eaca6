#include "lines/rules/ball_board.h"

#include <algorithm>
#include <iterator>

#include "common/rules/run_length.h"

namespace lines {
namespace {

using common::kDown;
using common::kLeft;
using common::kRight;
using common::kUp;

constexpr int kShortestLine = 5;
constexpr int kPointsPerLineCount = 10;
constexpr int kLineCountPerLevel = 200;
constexpr int kPreviewsAtLevelOne = 3;
constexpr std::array kLineDirections{kDown, kRight, kDown + kRight, kDown + kLeft};

// Sideways until the target's column is reached, then up or down; on each axis towards the target first.
std::array<Cell, 4> SearchOrder(Cell from, Cell target) {
  const Cell across = from.column < target.column ? kRight : kLeft;
  const Cell along = from.row < target.row ? kDown : kUp;
  if (from.column == target.column) return {along, along * -1, across, across * -1};
  return {across, across * -1, along, along * -1};
}

}  // namespace

int BallBoard::CountFullBalls() const {
  return static_cast<int>(std::ranges::count_if(kAllCells, [this](Cell cell) { return At(cell).IsFull(); }));
}

int BallBoard::Level() const { return m_lineCounter / kLineCountPerLevel + 1; }

void BallBoard::ResetBoard() {
  m_balls = {};
  m_marked.clear();
  m_score = 0;
  m_lineCounter = 0;
  SpawnBalls();
  SpawnBalls();
}

void BallBoard::SpawnBalls() {
  std::vector<Cell> empty;
  for (const Cell cell : kAllCells) {
    const Ball ball = At(cell);
    if (ball.size == Ball::Size::None) empty.push_back(cell);
    if (ball.size == Ball::Size::Preview) {
      Put(cell, {Ball::Size::Full, ball.colour});
      ++m_score;
    }
  }

  for (int previews = kPreviewsAtLevelOne + Level() - 1; previews > 0 && !empty.empty(); --previews) {
    Cell& chosen = empty[m_random.Below(static_cast<int>(empty.size()))];
    Put(chosen, {Ball::Size::Preview, m_random.Below(kColourCount)});
    chosen = empty.back();
    empty.pop_back();
  }
}

void BallBoard::FillCell(Cell cell) {
  Put(cell, {Ball::Size::Full, m_random.Below(kColourCount)});
  ++m_score;
}

std::vector<Cell> BallBoard::FindBallPath(Cell start, Cell target) const {
  std::vector<Cell> path{start};
  Grid<bool> visited{};
  if (start == target || !ExtendPath(path, target, visited)) path.clear();
  return path;
}

bool BallBoard::ExtendPath(std::vector<Cell>& path, Cell target, Grid<bool>& visited) const {
  const Cell here = path.back();
  if (here == target) return true;
  visited[here.column][here.row] = true;
  for (const Cell step : SearchOrder(here, target)) {
    const Cell next = here + step;
    if (!IsOnBoard(next) || At(next).IsFull() || visited[next.column][next.row]) continue;
    path.push_back(next);
    if (ExtendPath(path, target, visited)) return true;
    path.pop_back();
  }
  return false;
}

bool BallBoard::MarkLines() {
  m_marked.clear();
  std::ranges::copy_if(kAllCells, std::back_inserter(m_marked), [this](Cell cell) { return IsInLine(cell); });

  const int count = static_cast<int>(m_marked.size());
  const int worth = count * (count - (kShortestLine - 1));
  m_score += kPointsPerLineCount * worth;
  m_lineCounter += worth;
  return count > 0;
}

void BallBoard::RemoveMarkedBalls() {
  for (const Cell cell : m_marked) Put(cell, {});
  m_marked.clear();
}

bool BallBoard::IsInLine(Cell cell) const {
  const auto isAlike = [&](Cell next) { return IsOnBoard(next) && At(next) == At(cell); };
  const auto isLongEnough = [&](Cell step) { return common::RunLength(cell, step, isAlike) >= kShortestLine; };
  return At(cell).IsFull() && std::ranges::any_of(kLineDirections, isLongEnough);
}

}  // namespace lines
