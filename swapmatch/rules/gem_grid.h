#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/rules/cell.h"
#include "common/rules/random.h"

namespace swapmatch {

using common::Cell;

inline constexpr int kLargestSize = 9;
inline constexpr int kKindCount = 9;
inline constexpr int kNoGem = 0;  // Gems count from 1.

template <typename T>
using Square = std::array<std::array<T, kLargestSize>, kLargestSize>;

// Two neighbouring cells whose gems change places.
struct Swap {
  Cell first;
  Cell second;

  bool operator==(const Swap&) const = default;
};

// Which gem lies where on a square board, and the lines that they make. Columns and rows count from 0.
class GemGrid {
 public:
  explicit GemGrid(int size) : m_size(size) {}

  // A full grid that has no line yet, but a swap that makes one.
  static GemGrid Generate(int size, int kinds, common::Random& random);

  int Size() const { return m_size; }
  bool Contains(Cell cell) const;
  std::vector<Cell> Cells() const;  // Row by row.

  int At(Cell cell) const { return m_gems[cell.row][cell.column]; }
  void Put(Cell cell, int gem) { m_gems[cell.row][cell.column] = gem; }
  void SwapCells(Swap swap);

  // Every cell that lies in a line of three or more, once.
  std::vector<Cell> FindMatches() const;

  // Whether one of the two cells, already swapped, lies in a line.
  bool CheckSwap(Swap swap) const { return IsInLine(swap.first) || IsInLine(swap.second); }

  // The first swap, from the top left, that makes a line.
  std::optional<Swap> FindHint() const;
  bool HasMove() const { return FindHint().has_value(); }

  // Lets the gems of a column sink into its gaps and tops it up with new ones.
  void Refill(int column, int kinds, common::Random& random);

  bool operator==(const GemGrid&) const = default;

 private:
  bool IsInLine(Cell cell) const;

  int m_size;
  Square<int> m_gems{};
};

}  // namespace swapmatch
