#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "common/rules/cell.h"

namespace gomoku {

using common::Cell;

inline constexpr int kBoardSize = 15;
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr Cell kCentre{7, 7};

constexpr bool IsOnBoard(Cell cell) {
  return cell.column >= 0 && cell.column < kBoardSize && cell.row >= 0 && cell.row < kBoardSize;
}

// Files, and every scan of the board, go column by column.
constexpr int IndexOf(Cell cell) { return cell.column * kBoardSize + cell.row; }
constexpr Cell CellOf(int index) { return {index / kBoardSize, index % kBoardSize}; }

inline constexpr auto kAllCells = [] {
  std::array<Cell, kCellCount> cells;
  for (int index = 0; index < kCellCount; ++index) cells[index] = CellOf(index);
  return cells;
}();

// The cell as it is seen from across the table.
constexpr Cell Turned(Cell cell) { return kCentre * 2 - cell; }

constexpr int CentreDistance(Cell cell) {
  const Cell offset = cell - kCentre;
  return offset.column * offset.column + offset.row * offset.row;
}

// A value for every cell.
template <typename Value>
class CellMap {
 public:
  Value& operator[](Cell cell) { return m_values[IndexOf(cell)]; }
  const Value& operator[](Cell cell) const { return m_values[IndexOf(cell)]; }
  bool operator==(const CellMap&) const = default;

 private:
  std::array<Value, kCellCount> m_values{};
};

// Who owns a stone, which says nothing of its colour. When two people share the board, black is First.
enum class Side : std::uint8_t { None, First, Second };
inline constexpr Side kComputer = Side::First;  // Also the player at the other end of the network.
inline constexpr Side kHuman = Side::Second;

constexpr Side Opponent(Side side) { return side == Side::First ? Side::Second : Side::First; }

enum Direction { kAlongRow, kAlongColumn, kDiagonal, kAntiDiagonal };
inline constexpr std::array kDirections{kAlongRow, kAlongColumn, kDiagonal, kAntiDiagonal};
inline constexpr std::array<Cell, 4> kSteps{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

// Calls `visit` with each of kDirections in turn, each as a constant of its own type. The hot loops use it so that the
// arithmetic of each line is worked out when compiling, and not branched on for every cell.
template <typename Visit>
[[gnu::always_inline]] constexpr void ForEachDirection(Visit visit) {
  visit(std::integral_constant<Direction, kAlongRow>{});
  visit(std::integral_constant<Direction, kAlongColumn>{});
  visit(std::integral_constant<Direction, kDiagonal>{});
  visit(std::integral_constant<Direction, kAntiDiagonal>{});
}

// The board keeps every line as a row of bits, with a margin at both ends so that a cell's surroundings are one shift
// away.
inline constexpr int kMargin = 5;
inline constexpr int kLinesPerDirection = 2 * kBoardSize - 1;

constexpr int LineNumber(Cell cell, Direction direction) {
  if (direction == kAlongRow) return cell.row;
  if (direction == kAlongColumn) return cell.column;
  return direction == kDiagonal ? cell.column - cell.row + kBoardSize - 1 : cell.column + cell.row;
}

constexpr int BitNumber(Cell cell, Direction direction) {
  return kMargin + (direction == kAlongColumn ? cell.row : cell.column);
}

// The cell that `bit` stands for in the line through `cell`.
constexpr Cell CellOfBit(Cell cell, Direction direction, int bit) {
  return cell + kSteps[direction] * (bit - BitNumber(cell, direction));
}

// The stones on the 15 x 15 board.
class Board {
 public:
  Board();

  Side At(Cell cell) const;
  bool IsEmpty(Cell cell) const { return Line(Side::None, cell, kAlongColumn) >> BitNumber(cell, kAlongColumn) & 1; }

  // The cell must be empty, or hold that side's stone, respectively.
  void Place(Cell cell, Side side) { Toggle(cell, side); }
  void Remove(Cell cell, Side side) { Toggle(cell, side); }

  void SwapSides();

  // The cells that `side` holds in one line through `cell`; for Side::None, the empty ones.
  std::uint32_t Line(Side side, Cell cell, Direction direction) const {
    return m_lines[static_cast<int>(side)][direction][LineNumber(cell, direction)];
  }

  bool operator==(const Board&) const = default;

 private:
  using Lines = std::array<std::array<std::uint32_t, kLinesPerDirection>, 4>;

  static constexpr void Flip(Lines& lines, Cell cell) {
    ForEachDirection(
        [&](auto direction) { lines[direction][LineNumber(cell, direction)] ^= 1U << BitNumber(cell, direction); });
  }

  void Toggle(Cell cell, Side side) {
    Flip(m_lines[0], cell);
    Flip(m_lines[static_cast<int>(side)], cell);
  }

  std::array<Lines, 3> m_lines{};
};

// A stone that lies on an empty cell for as long as this object lives.
class TrialStone {
 public:
  TrialStone(Board& board, Cell cell, Side side) : m_board(board), m_cell(cell), m_side(side) {
    board.Place(cell, side);
  }
  TrialStone(const TrialStone&) = delete;
  TrialStone& operator=(const TrialStone&) = delete;
  ~TrialStone() { m_board.Remove(m_cell, m_side); }

 private:
  Board& m_board;
  Cell m_cell;
  Side m_side;
};

}  // namespace gomoku
