#pragma once

#include <array>
#include <vector>

#include "common/rules/cell.h"
#include "common/rules/random.h"

namespace lines {

using common::Cell;

inline constexpr int kBoardSize = 9;
inline constexpr int kColourCount = 6;

// Every cell, column by column. Columns and rows count from 0.
inline constexpr auto kAllCells = [] {
  std::array<Cell, std::size_t{kBoardSize} * kBoardSize> cells;
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) cells[i] = {i / kBoardSize, i % kBoardSize};
  return cells;
}();

constexpr bool IsOnBoard(Cell cell) {
  return cell.column >= 0 && cell.column < kBoardSize && cell.row >= 0 && cell.row < kBoardSize;
}

// What a cell holds. A preview shows where a ball will grow, and is in nobody's way until then.
struct Ball {
  enum class Size { None, Preview, Full };

  Size size = Size::None;
  int colour = 0;

  bool IsFull() const { return size == Size::Full; }
  bool operator==(const Ball&) const = default;
};

// The 9 x 9 board of full and preview balls. It knows the rules and the score, and nothing of time or pixels.
class BallBoard {
 public:
  explicit BallBoard(common::Random& random) : m_random(random) {}

  Ball At(Cell cell) const { return m_balls[cell.column][cell.row]; }
  void Put(Cell cell, Ball ball) { m_balls[cell.column][cell.row] = ball; }
  int CountFullBalls() const;

  int Score() const { return m_score; }
  int Level() const;

  // A new game: three balls and three previews.
  void ResetBoard();

  // Grows the previews, for a point each, and scatters new ones.
  void SpawnBalls();

  // Grows a ball of a random colour out of nothing, for a point.
  void FillCell(Cell cell);

  // A way over free cells, both ends included; empty if there is none. It is the first one found, not the shortest.
  std::vector<Cell> FindBallPath(Cell start, Cell target) const;

  // Marks and scores every line of five or more, and says whether there is one.
  bool MarkLines();
  const std::vector<Cell>& MarkedCells() const { return m_marked; }
  void RemoveMarkedBalls();

 private:
  template <typename T>
  using Grid = std::array<std::array<T, kBoardSize>, kBoardSize>;

  bool ExtendPath(std::vector<Cell>& path, Cell target, Grid<bool>& visited) const;
  bool IsInLine(Cell cell) const;

  common::Random& m_random;
  Grid<Ball> m_balls{};
  std::vector<Cell> m_marked;
  int m_score = 0;
  int m_lineCounter = 0;
};

}  // namespace lines
