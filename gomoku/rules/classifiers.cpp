#include "gomoku/rules/classifiers.h"

#include <optional>
#include <string_view>

namespace gomoku {
namespace {

Shape QuickShape(const Window& window) {
  const Shape shape = WindowShape(window, window.Stones());
  if (shape < Shape::Three || shape == Shape::Five) return shape;
  if (window.TouchesOwnStone()) return Shape::Nothing;
  if (shape != Shape::LiveThree || window.HasEmptyEnds()) return shape;
  return window.IsOwn(window.IsOwn(4) ? 6 : -2) ? Shape::Three : shape;
}

// 'X' is a stone, '.' an empty cell and '-' anything but a stone. `start` is the bit of the first character.
bool Matches(const Sight& sight, std::string_view pattern, int start) {
  return std::ranges::all_of(pattern, [&, bit = start](char wanted) mutable {
    const std::uint32_t mask = 1U << bit++;
    return wanted == '.' ? (sight.empty & mask) != 0 : ((sight.own & mask) != 0) == (wanted == 'X');
  });
}

bool IsDoubleFour(const Sight& sight) {
  for (const std::string_view pattern : {"-X.XXX.X-", "-XX.XX.XX-", "-XXX.X.XXX-"}) {
    // Only the stones between the gaps belong to both fours.
    for (auto stone = pattern.find('.') + 1; stone < pattern.rfind('.'); ++stone) {
      if (Matches(sight, pattern, kMargin - static_cast<int>(stone))) return true;
    }
  }
  return false;
}

[[gnu::noinline]] LineShapes WorkOutShapes(const Sight& sight) {
  LineShapes shapes{.doubleFour = IsDoubleFour(sight)};
  ScanWindows(sight, [&](const Window& window) {
    const Shape shape = WindowShape(window, window.Stones());
    shapes.plain = std::max(shapes.plain, shape);
    if (window.Stones() == 4) shapes.fours = std::max(shapes.fours, shape);
    shapes.quick = std::max(shapes.quick, QuickShape(window));
    if (window.Stones() == 4) shapes.completions |= 1U << window.SightBit(window.LastGap());
  });
  return shapes;
}

constexpr std::size_t kSightCount = 59'049;  // Ten cells, each own, empty or neither.

// The ten bits around the middle of a sight, read as digits of a number to base three.
constexpr auto kBaseThree = [] {
  std::array<std::uint16_t, Sight::kAllBits + 1> numbers{};
  for (std::uint32_t bits = 0; bits <= Sight::kAllBits; ++bits) {
    for (int bit = 0; bit <= 2 * kMargin; ++bit) {
      if (bit != kMargin) numbers[bits] = static_cast<std::uint16_t>(3 * numbers[bits] + (bits >> bit & 1));
    }
  }
  return numbers;
}();

// The searches ask about millions of sights, but there are few different ones, so each is worked out once.
// Filling the table on demand keeps it out of the program's start.
inline const LineShapes& RememberedShapes(const Sight& sight) {
  constinit thread_local std::array<std::optional<LineShapes>, kSightCount> table;
  std::optional<LineShapes>& entry = table[kBaseThree[sight.own] + 2 * kBaseThree[sight.empty]];
  if (!entry) [[unlikely]]
    entry = WorkOutShapes(sight.WithStone());
  return *entry;
}

PatternCode Classify(const Board& board, Cell cell, Side side, Shape LineShapes::*classifier) {
  PatternCode code;
  if (!board.IsEmpty(cell)) return code;
  ForEachDirection(
      [&](auto direction) { code.Add(RememberedShapes(Sight(board, cell, direction, side)).*classifier); });
  return code;
}

}  // namespace

Shape WindowShape(const Window& window, int stones) {
  const bool open = window.IsOpenAhead() || window.IsOpenBehind();
  switch (stones) {
    case 5:
      return Shape::Five;
    case 4:
      return open ? Shape::LiveFour : Shape::Four;
    case 3:
      return open ? Shape::LiveThree : Shape::Three;
    case 2:
      return open || window.HasEmptyEnds() ? Shape::LiveTwo : Shape::Two;
    default:
      return Shape::Nothing;
  }
}

LineShapes ShapesOf(const Sight& sight) { return RememberedShapes(sight); }

ShapesAround ShapesThrough(const Board& board, Cell cell, Side side) {
  ShapesAround shapes;
  ForEachDirection([&](auto direction) { shapes[direction] = RememberedShapes(Sight(board, cell, direction, side)); });
  return shapes;
}

PatternCode CodeOf(const ShapesAround& shapes, Shape LineShapes::*classifier) {
  PatternCode code;
  for (const LineShapes& line : shapes) code.Add(line.*classifier);
  return code;
}

PatternCode ClassifyCell(const Board& board, Cell cell, Side side) {
  return Classify(board, cell, side, &LineShapes::plain);
}

PatternCode ClassifyFours(const Board& board, Cell cell, Side side) {
  return Classify(board, cell, side, &LineShapes::fours);
}

PatternCode ClassifyCellQuick(const Board& board, Cell cell, Side side) {
  return Classify(board, cell, side, &LineShapes::quick);
}

bool HasDoubleFourOnLines(const Board& board, Cell cell, Side side) {
  return std::ranges::any_of(kDirections, [&](Direction direction) {
    return RememberedShapes(Sight(board, cell, direction, side)).doubleFour;
  });
}

}  // namespace gomoku
