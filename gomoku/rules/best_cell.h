#pragma once

#include <optional>

#include "common/rules/random.h"
#include "gomoku/rules/board.h"

namespace gomoku {

// Keeps the best of the cells that it is offered. Between equals a coin decides, which varies the computer's games.
class BestCell {
 public:
  explicit BestCell(common::Random& random) : m_random(random) {}

  // `value` is not negative.
  void Offer(Cell cell, int value) {
    if (value > m_value || (value == m_value && m_random.Below(2) == 1)) Take(cell, value);
  }

  void Take(Cell cell, int value) {
    m_cell = cell;
    m_value = value;
  }

  std::optional<Cell> Get() const { return m_cell; }
  int Value() const { return m_value; }

 private:
  common::Random& m_random;
  std::optional<Cell> m_cell;
  int m_value = -1;
};

// The empty cell of the highest value, and of those the nearest to the centre. A negative value rules a cell out.
template <typename ValueOf>
std::optional<Cell> BestEmptyCell(const Board& board, common::Random& random, ValueOf valueOf) {
  constexpr int kFarthest = CentreDistance({0, 0});
  BestCell best(random);
  for (const Cell cell : kAllCells) {
    const int value = board.IsEmpty(cell) ? valueOf(cell) : -1;
    if (value >= 0) best.Offer(cell, value * (kFarthest + 1) + kFarthest - CentreDistance(cell));
  }
  return best.Get();
}

}  // namespace gomoku
