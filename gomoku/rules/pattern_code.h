#pragma once

#include <cstdint>

namespace gomoku {

// What a stone makes in one direction, weakest first. A live shape is open at both ends.
enum class Shape : std::uint8_t { Nothing, Two, LiveTwo, Three, LiveThree, Four, LiveFour, Five };

// What a stone makes in all four directions: a 3-bit count for each shape, so that a larger code is a stronger move.
class PatternCode {
 public:
  constexpr void Add(Shape shape) { m_bits += 1U << 3 * static_cast<int>(shape) >> 3; }

  constexpr int Count(Shape shape) const { return static_cast<int>(m_bits >> Shift(shape) & 7); }
  constexpr int Fives() const { return Count(Shape::Five); }
  constexpr int LiveFours() const { return Count(Shape::LiveFour); }
  constexpr int Fours() const { return Count(Shape::Four); }
  constexpr int LiveThrees() const { return Count(Shape::LiveThree); }
  constexpr int LiveTwos() const { return Count(Shape::LiveTwo); }

  // The code without the shapes outside this range: a strength to compare, and 0 if there are none.
  constexpr int Only(Shape weakest, Shape strongest) const {
    return static_cast<int>(m_bits & ((8U << Shift(strongest)) - (1U << Shift(weakest))));
  }
  static constexpr int Weight(Shape shape) { return 1 << Shift(shape); }  // What one such shape adds to a strength.
  constexpr bool HasAtLeast(Shape shape) const { return m_bits >> Shift(shape) != 0; }

  constexpr std::uint32_t Bits() const { return m_bits; }

 private:
  static constexpr int Shift(Shape shape) { return 3 * (static_cast<int>(shape) - 1); }

  std::uint32_t m_bits = 0;
};

// Like a PatternCode, but each count comes with a flag that says that the shape needs no trap to be made.
class TrapCode {
 public:
  constexpr void Add(Shape shape, bool plain) {
    if (shape != Shape::Nothing) m_bits = (m_bits + (2U << Shift(shape))) | std::uint32_t{plain} << Shift(shape);
  }

  constexpr int Count(Shape shape) const { return static_cast<int>(m_bits >> (Shift(shape) + 1) & 7); }
  constexpr bool IsPlain(Shape shape) const { return m_bits >> Shift(shape) & 1; }

 private:
  static constexpr int Shift(Shape shape) { return 4 * (static_cast<int>(shape) - 1); }

  std::uint32_t m_bits = 0;
};

}  // namespace gomoku
