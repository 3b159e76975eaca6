#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "common/rules/cell.h"

namespace box_levels {

using common::Cell;

// The canvas on which a level's floor is laid out; the outer walls come on top. Each row has one spare bit, so that a
// step sideways never lands in another row.
inline constexpr int kCanvasColumns = 13;
inline constexpr int kCanvasRows = 9;
inline constexpr int kRowBits = kCanvasColumns + 1;

inline constexpr std::array kDirections{common::kLeft, common::kUp, common::kRight, common::kDown};

// A set of squares of the canvas, a bit each, so that the search can move or flood them all at once.
class Squares {
 public:
  constexpr Squares() = default;

  // Empty for a cell off the canvas.
  static constexpr Squares At(Cell cell) {
    const bool inside = cell.column >= 0 && cell.column < kCanvasColumns && cell.row >= 0 && cell.row < kCanvasRows;
    return inside ? Squares(Bits{1} << (cell.row * kRowBits + cell.column)) : Squares();
  }

  static constexpr Squares Rectangle(Cell corner, Cell size) {
    Squares all;
    for (int i = 0; i < size.column * size.row; ++i) all |= At(corner + Cell{i % size.column, i / size.column});
    return all;
  }

  bool operator==(const Squares&) const = default;
  constexpr explicit operator bool() const { return m_bits != 0; }
  constexpr Squares operator&(Squares other) const { return Squares(m_bits & other.m_bits); }
  constexpr Squares operator|(Squares other) const { return Squares(m_bits | other.m_bits); }
  constexpr Squares operator^(Squares other) const { return Squares(m_bits ^ other.m_bits); }
  constexpr Squares operator-(Squares other) const { return Squares(m_bits & ~other.m_bits); }
  constexpr Squares& operator|=(Squares other) { return *this = *this | other; }
  constexpr Squares& operator-=(Squares other) { return *this = *this - other; }

  int Count() const { return std::popcount(Low()) + std::popcount(High()); }
  std::uint64_t Hash() const { return Low() * 0x9E37'79B9'7F4A'7C15 + High() * 0xC2B2'AE3D'27D4'EB4F; }

  // The first square in reading order, as a set and as a cell.
  Squares First() const { return Squares(m_bits & -m_bits); }
  Cell FirstCell() const {
    const int bit = Low() ? std::countr_zero(Low()) : 64 + std::countr_zero(High());
    return {bit % kRowBits, bit / kRowBits};
  }

  // Squares that leave the canvas may linger in the spare bits: intersect the result with the floor.
  Squares Moved(Cell step) const {
    const int shift = step.row * kRowBits + step.column;
    return Squares(shift > 0 ? m_bits << shift : m_bits >> -shift);
  }
  Squares Neighbours() const { return Squares(m_bits << 1 | m_bits >> 1 | m_bits << kRowBits | m_bits >> kRowBits); }

  // These squares and all that can be walked to from them over `open`.
  Squares Flood(Squares open) const {
    Squares reached = *this;
    while (const Squares next = (reached.Neighbours() & open) - reached) reached |= next;
    return reached;
  }

  // A loop over the set yields each square as a set of its own.
  Squares begin() const { return *this; }
  Squares end() const { return {}; }
  Squares operator*() const { return First(); }
  void operator++() { m_bits &= m_bits - 1; }

 private:
  using Bits = __uint128_t;

  constexpr explicit Squares(Bits bits) : m_bits(bits) {}
  std::uint64_t Low() const { return static_cast<std::uint64_t>(m_bits); }
  std::uint64_t High() const { return static_cast<std::uint64_t>(m_bits >> 64); }

  Bits m_bits = 0;
};

}  // namespace box_levels
