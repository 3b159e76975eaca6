#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "xiangqi/rules/board.h"

namespace xiangqi {

// The first two squares in one direction that hold a piece or lie in the margin: where a rook's way ends, and where a
// cannon's shot lands. The margin is empty, so nothing is ever hit there.
struct Ray {
  int step;
  Square first;
  Square second;
};

// Which squares hold pieces, as bits. It spares the search from walking over empty squares.
class Occupancy {
 public:
  // For a piece that arrives or leaves.
  void Toggle(unsigned square, Side side) {
    m_sides[side][square / kWordBits] ^= std::uint64_t{1} << (square % kWordBits);
    m_columns[ColumnOf(square)] ^= 1U << RowOf(square);
  }

  // Calls `visit` with the squares of the side's pieces, in ascending order.
  void VisitPieces(Side side, auto visit) const {
    Square base = 0;
    for (std::uint64_t word : m_sides[side]) {
      for (; word != 0; word &= word - 1) visit(base + std::countr_zero(word));
      base += kWordBits;
    }
  }

  // The rays from a point.
  Ray Up(Square from) const { return Descending(from, -kStride, Column(from) << (kLineBits - RowOf(from))); }
  Ray Left(Square from) const { return Descending(from, -1, Row(from) << (kLineBits - ColumnOf(from))); }
  Ray Right(Square from) const { return Ascending(from, 1, Row(from) >> (ColumnOf(from) + 1)); }
  Ray Down(Square from) const { return Ascending(from, kStride, Column(from) >> (RowOf(from) + 1)); }

 private:
  static constexpr int kWordBits = 64;
  static constexpr int kLineBits = 32;

  static constexpr unsigned RowOf(unsigned square) { return square / kStride; }
  static constexpr unsigned ColumnOf(unsigned square) { return square % kStride; }

  // All bits of a line but those of its points.
  static constexpr std::uint32_t Margins(int points) { return ~(((1U << points) - 1) << kMargin); }

  // The obstacles on the two lines through a square.
  std::uint32_t Column(unsigned square) const { return m_columns[ColumnOf(square)] | Margins(kRows); }
  std::uint32_t Row(unsigned square) const {
    const std::uint64_t rows = m_sides[kRed][square / kWordBits] | m_sides[kBlack][square / kWordBits];
    return rows >> (RowOf(square) * kStride % kWordBits) | Margins(kColumns);
  }

  // The square next to `from` is the highest bit of `ahead`.
  static Ray Descending(Square from, int step, std::uint32_t ahead) {
    const int first = std::countl_zero(ahead) + 1;
    const int second = first + std::countl_zero(ahead << first) + 1;
    return {step, from + step * first, from + step * second};
  }

  // The square next to `from` is the lowest bit of `ahead`.
  static Ray Ascending(Square from, int step, std::uint32_t ahead) {
    const int first = std::countr_zero(ahead) + 1;
    const int second = std::countr_zero(ahead & (ahead - 1)) + 1;
    return {step, from + step * first, from + step * second};
  }

  std::array<std::array<std::uint64_t, kSquareCount / kWordBits>, 2> m_sides{};  // A bit for each square.
  std::array<std::uint32_t, kStride> m_columns{};                                // A bit for each row, of either side.
};

}  // namespace xiangqi
