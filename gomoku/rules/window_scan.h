#pragma once

#include <algorithm>
#include <cstdint>

#include "gomoku/rules/board.h"

// Everything that the rules and the computer know of a cell comes from its windows: the stretches of five cells through
// it in which one side could still make a five.
namespace gomoku {

// What one side sees from a cell along one line, five cells either way. The cell itself is bit kMargin.
struct Sight {
  static constexpr std::uint32_t kAllBits = (1U << (2 * kMargin + 1)) - 1;
  static constexpr std::uint32_t kMiddle = 1U << kMargin;

  Sight(const Board& board, Cell from, Direction along, Side side)
      : cell(from),
        direction(along),
        own(board.Line(side, from, along) >> (BitNumber(from, along) - kMargin) & kAllBits),
        empty(board.Line(Side::None, from, along) >> (BitNumber(from, along) - kMargin) & kAllBits) {}

  // As it would be with the side's stone on the cell.
  Sight WithStone() const {
    Sight sight = *this;
    sight.own |= kMiddle;
    sight.empty &= ~kMiddle;
    return sight;
  }

  Cell cell;
  Direction direction;
  std::uint32_t own;
  std::uint32_t empty;
};

// Five cells at the positions 0 to 4. The positions -2, -1, 5 and 6 lie beyond its ends; off the board they are neither
// own nor empty.
class Window {
 public:
  static constexpr int kLength = 5;

  // Window 0 ends on the sight's cell, window 4 begins on it.
  Window(const Sight& sight, int number)
      : m_number(number),
        m_first(sight.cell + kSteps[sight.direction] * (number - 4)),
        m_step(kSteps[sight.direction]),
        m_own(sight.own << 1 >> number),
        m_empty(sight.empty << 1 >> number) {}

  Cell operator[](int position) const { return m_first + m_step * position; }
  // The bit of the sight that stands for the position.
  int SightBit(int position) const { return m_number + position + 1; }
  bool IsOwn(int position) const { return m_own >> (position + 2) & 1; }
  bool IsEmpty(int position) const { return m_empty >> (position + 2) & 1; }

  // Whether it lies on the board and is free of the opponent's stones.
  bool IsValid() const { return Inside(m_own | m_empty) == 0b11111; }
  int Stones() const { return kBitCounts[Inside(m_own)]; }

  // Its own first or last cell is empty, and so is the cell beyond the other end: together they frame four cells.
  bool IsOpenAhead() const { return IsEmpty(0) && IsEmpty(5); }
  bool IsOpenBehind() const { return IsEmpty(4) && IsEmpty(-1); }
  bool HasEmptyEnds() const { return IsEmpty(0) && IsEmpty(4); }

  // Filling it would make six or more.
  bool TouchesOwnStone() const { return IsOwn(-1) || IsOwn(5); }

  // The last empty position from `from` down; there must be one.
  int LastGap(int from = 4) const { return IsEmpty(from) ? from : LastGap(from - 1); }

 private:
  static constexpr std::array<std::uint8_t, 32> kBitCounts{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                                           1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};

  static std::uint32_t Inside(std::uint32_t bits) { return bits >> 2 & 0b11111; }

  int m_number;
  Cell m_first;
  Cell m_step;
  std::uint32_t m_own;
  std::uint32_t m_empty;
};

// Calls `visit` for the valid windows of one line, in order.
template <typename Visit>
void ScanWindows(const Sight& sight, Visit visit) {
  for (int number = 0; number < Window::kLength; ++number) {
    if (const Window window(sight, number); window.IsValid()) visit(window);
  }
}

// The same in all four directions, for the windows that hold exactly so many of the side's stones.
template <typename Visit>
void ScanWindows(const Board& board, Cell cell, Side side, int stones, Visit visit) {
  for (const Direction direction : kDirections) {
    ScanWindows(Sight(board, cell, direction, side), [&](const Window& window) {
      if (window.Stones() == stones) visit(window);
    });
  }
}

}  // namespace gomoku
